// Where the main window opens: centred on the screen, or where it was when it last closed.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "settings/settings_record.h"
#include "ui/look/screen_fit.h"

class QWidget;

namespace zunoria {

// The left (or top) edge that centres a window of outer extent outerTwips on a screen of
// extent screenTwips: the difference rounded halves to even, then halved with the fraction
// dropped.
int CentredEdgeTwips(double screenTwips, double outerTwips);

// The stored frame position, converted to pixels; nothing when a coordinate is too large to be
// a window position at all.
std::optional<QPoint> StoredPosition(std::string_view xposText, std::string_view yposText);

// The frame position the closing step stores: the window's own where the platform tells it;
// elsewhere (Wayland) none when one is stored already, so a good one is never replaced by a
// meaningless 0, 0, else the centred one, for an older copy of the game that reads the best count
// back only beside a position.
std::optional<QPoint> PositionToStore(bool platformKnowsPosition, bool positionStored,
                                      const QPoint& actual, const QPoint& centred);

// Places a main window at start-up and tells the closing step where it stands. A window manager
// frames the window only once it is shown, so the first placement uses an estimated frame and the
// window is placed once more when it is first exposed, before its first paint.
class WindowPlacement : public QObject {
 public:
  explicit WindowPlacement(QWidget& window);  // a child of window

  // The stored position when the whole window is on a screen there, else centred. A Wayland
  // client can neither place its window nor learn where it is, so there nothing moves.
  void Place(const SettingsRecord& stored);

  // The position to store, in twips, into record's xpos and ypos (file: the settings file, read
  // only where the platform hides the position).
  void FillPosition(SettingsRecord& record, const std::filesystem::path& file) const;

  // After the window changed its size: its top left corner stays, unless that leaves part of it
  // off its screen; then it moves the least that puts it wholly on. Before the window is framed
  // the first exposure places it, from the new size.
  void KeepOnScreen();

  // The frame's width and height beyond the client area, estimated before the window is framed.
  QSize FrameMargins() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceFramed();
  QPoint CentredPosition() const;
  QSize FrameSize() const;          // the outer size, estimated before the window is framed
  QPoint RestoredPosition() const;  // from restoredAt_, wholly on screen or centred

  QWidget& window_;
  bool recentreWhenFramed_ = false;
  std::optional<QPoint> restoredAt_;  // the stored position, until the window is framed
};

}  // namespace zunoria
