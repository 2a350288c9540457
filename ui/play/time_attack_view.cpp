/*
 * Turns each step of the time attack into the label's text and colour and into starts and stops of
 * the timer. The last colour and text are kept here, so the label can be lent out and put back as
 * it was. The loan ends with GiveBack or with the next Show.
 */
#include "ui/play/time_attack_view.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>

#include "ui/look/game_texts.h"
#include "ui/look/text_colour.h"
#include "ui/look/utf8_text.h"
#include "ui/menu/menu_window.h"

namespace zunoria {
namespace {

Rgb PhaseColour(CountdownPhase phase) {
  switch (phase) {
    case CountdownPhase::kLeadIn:
      return kLeadInColour;
    case CountdownPhase::kTimed:
      return kCountdownColour;
    case CountdownPhase::kHurry:
      return kHurryColour;
  }
  return kCountdownColour;
}

}  // namespace

TimeAttackView::TimeAttackView(QLabel& label3, QTimer& timer1)
    : QObject(label3.window()), label3_(label3), timer1_(timer1) {
  label3_.window()->installEventFilter(this);
}

void TimeAttackView::Show(const TimeAttackStep& step) {
  lent_ = false;
  if (step.phase) {
    colour_ = PhaseColour(*step.phase);
    ShowColour();
  }
  if (step.label) {
    text_ = AttackLabelText(*step.label);
    ShowText(text_);
  }
  if (step.startTimer) timer1_.start();
  if (step.stopTimer) timer1_.stop();
}

void TimeAttackView::Lend() {
  lent_ = true;
  label3_.setPalette(QPalette());  // the window's own, again
}

void TimeAttackView::GiveBack() {
  // Cleared first, because ShowColour does nothing while the label is lent. Before any step has
  // set a text, text_ is empty and the label goes blank.
  lent_ = false;
  ShowColour();
  ShowText(text_);
}

bool TimeAttackView::eventFilter(QObject* watched, QEvent* event) {
  // Only the window's own change counts. ShowColour sets the palette of the label alone, so it
  // does not set this off again.
  if (watched == label3_.window() && event->type() == QEvent::PaletteChange) ShowColour();
  return QObject::eventFilter(watched, event);
}

void TimeAttackView::ShowColour() {
  if (!colour_ || lent_) return;
  const QPalette& own = label3_.window()->palette();
  QPalette palette = label3_.palette();
  palette.setColor(QPalette::WindowText, TextColourOn(*colour_, own.color(QPalette::Window),
                                                      own.color(QPalette::WindowText)));
  label3_.setPalette(palette);
}

void TimeAttackView::ShowText(const QString& text) {
  label3_.setText(text);
  // Its name says what the label is; what it shows now is its description.
  label3_.setAccessibleDescription(text);
}

}  // namespace zunoria
