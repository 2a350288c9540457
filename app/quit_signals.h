// SIGTERM, SIGINT and SIGHUP (a logout, a service being stopped, Ctrl+C in a terminal) as a Qt
// signal on the event loop, so that the game ends through its own closing step.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace zunoria {

// One per process. The signal handlers only write a byte into a pipe; everything else happens
// on the user-interface thread when the event loop reads it. A signal that was ignored when the
// game started (nohup ignores SIGHUP) stays ignored.
class QuitSignals : public QObject {
  Q_OBJECT

 public:
  explicit QuitSignals(QObject* parent = nullptr);
  // The handlers stay: a signal after this, while the program winds down, is swallowed rather
  // than ending it with a signal's status after the settings were written.
  ~QuitSignals() override;

 signals:
  // Once, for the first signal; later ones change nothing.
  void quitRequested();

 private:
  void Read();

  QSocketNotifier* notifier_ = nullptr;
  bool requested_ = false;
};

}  // namespace zunoria
