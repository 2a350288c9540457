// What the time attack shows outside the question: the countdown label Label3 and its colour,
// and the one-second clock Timer1.
#pragma once

#include <optional>

#include <QObject>
#include <QString>

#include "game/time_attack.h"
#include "ui/look/text_colour.h"

class QLabel;
class QTimer;

namespace zunoria {

class TimeAttackView : public QObject {
 public:
  // A child of label3's window, whose palette the label's colour is read against.
  TimeAttackView(QLabel& label3, QTimer& timer1);

  // The label's colour and text a step gives (a screen reader hears the countdown from the
  // window, which knows the question); the clock starts or stops when the step says so.
  void Show(const TimeAttackStep& step);

  // The label is the attack's, and keeps its result to the end of the run; another way of
  // playing may show its own state there meanwhile, in the window's plain colour, and then give
  // it back to the result in the attack's colour (or to nothing, before any attack).
  void Lend();
  void GiveBack();

 protected:
  // The desktop may switch between a light and a dark palette while the game runs.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowColour();
  void ShowText(const QString& text);

  QLabel& label3_;
  QTimer& timer1_;
  std::optional<Rgb> colour_;  // the colour the attack means for the label
  QString text_;               // what the attack last showed
  bool lent_ = false;
};

}  // namespace zunoria
