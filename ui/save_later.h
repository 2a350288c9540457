// The window's saves outside the closing step: once a moved window has rested, so a display
// server that dies takes no position with it, and again a little later when another copy of the
// game kept a save out.
#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

class QWidget;

namespace zunoria {

class SaveLater : public QObject {
 public:
  // How long a window must rest before its position is stored: one save for each move, not one
  // for each pixel of a drag.
  static constexpr int kRestMs = 1000;
  // How soon a save that another copy kept out is tried again.
  static constexpr int kRetryMs = 1000;

  // save: stores the window's settings now; false when another copy of the game held the file
  // throughout and nothing was written.
  SaveLater(QWidget* window, std::function<bool()> save);

  // After a save that came back kept out.
  void RetrySoon();
  // From the closing step on, which writes the last values itself.
  void Stop();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Save();

  QWidget* const window_;
  const std::function<bool()> save_;
  QTimer rest_;
  QTimer retry_;
  bool stopped_ = false;
};

}  // namespace zunoria
