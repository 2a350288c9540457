// The window's saves outside the closing step: once a moved window has rested, so a display
// server that dies takes no position with it, and again a little later when another copy of the
// game kept a save out.
#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

#include "ui/window/save_waits.h"

class QWidget;

namespace zunoria {

class SaveLater : public QObject {
 public:
  // save: stores the window's settings now; false when another copy of the game held the file
  // throughout and nothing was written. The rest and the retry are waits' own.
  SaveLater(QWidget* window, std::function<bool()> save, const SaveWaits& waits = {});

  // From now on.
  void SetWaits(const SaveWaits& waits);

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
