// The answer box's caret blinks while the player is busy and stands still once they pause, as
// GTK's does: a caret that blinks on forever would wake the idle game twice a second.
#pragma once

#include <QObject>
#include <QTimer>

class QEvent;

namespace zunoria {

class CaretRest : public QObject {
 public:
  // The pause after the last key or mouse press after which the caret stops blinking.
  static constexpr int kBlinkMilliseconds = 10000;

  // Watches the input to every window of the application from now on. The blinking starts
  // anew at once, so a caret that shows from start-up blinks for the first pause too.
  explicit CaretRest(QObject* parent = nullptr, int blinkMilliseconds = kBlinkMilliseconds);
  // Leaves the caret blinking as the desktop has it.
  ~CaretRest() override;

  bool Resting() const { return resting_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rest();
  void Wake();

  QTimer pause_;
  int flashTime_;  // the desktop's blink period, taken at the start
  bool resting_ = false;
};

}  // namespace zunoria
