// The main window destroyed or withdrawn by another X client (xdotool windowclose, a window
// manager's script, an xkill-like tool): the player is left with no window to close the game
// by, so the game ends through its closing step.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QTimer;
class QWidget;

namespace zunoria {

// Watches window's X11 window from the events the X server sends the game anyway; on any other
// platform it does nothing. Minimizing, and a window manager hiding the window while it shows
// another desktop, leave the window's ICCCM state iconic or normal, so neither counts as gone.
class WindowGoneWatch : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit WindowGoneWatch(QWidget* window);
  ~WindowGoneWatch() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 signals:
  // Once, from the event loop.
  void gone();

 private:
  void CheckWithdrawn();
  void Report();
  // WM_STATE's atom, from the answer to the request made at the start.
  unsigned int WmState();

  QWidget* window_;
  QTimer* settle_;
  // Asked for at the start, its answer read only once an unmapping needs it: waiting for it
  // then would hold up the first frame by a round trip to the X server.
  unsigned int wmStateRequest_ = 0;  // the request's sequence number; 0 once answered
  unsigned int wmState_ = 0;         // the WM_STATE atom
  bool reported_ = false;
};

}  // namespace zunoria
