/*
 * Keeps each control's place in twips and its unscaled font, and works out pixels from those
 * originals at every Apply, so rounding never builds up. Placing a control again adds an entry;
 * Apply replays them in order, so the last one wins.
 */
#include "ui/look/twips_layout.h"

namespace zunoria {

QFont ScaledFont(QFont font, TwipScale scale) {
  // Needs a font sized in points: pointSizeF gives -1 for one sized in pixels.
  font.setPointSizeF(font.pointSizeF() * scale.Factor());
  return font;
}

void TwipsLayout::Place(QWidget* widget, const QRect& twips) {
  placed_.push_back({widget, twips, true});
  Put(placed_.back());
}

void TwipsLayout::Move(QWidget* widget, const QPoint& twips) {
  placed_.push_back({widget, QRect(twips, QSize()), false});
  Put(placed_.back());
}

void TwipsLayout::Put(const Placed& entry) const {
  // The QPointer turns null once its widget is deleted.
  if (!entry.widget) return;
  if (entry.sized) {
    entry.widget->setGeometry(scale_.Rect(entry.twips));
  } else {
    entry.widget->move(scale_.Point(entry.twips.topLeft()));
  }
}

void TwipsLayout::SetFont(QWidget* widget, const QFont& font) {
  fonted_.push_back({widget, font});
  widget->setFont(ScaledFont(font, scale_));
}

void TwipsLayout::Apply(TwipScale scale) {
  scale_ = scale;
  // Fonts first: a control that sizes anything from its font sees the new one when it moves.
  for (const Fonted& entry : fonted_) {
    if (entry.widget) entry.widget->setFont(ScaledFont(entry.font, scale_));
  }
  for (const Placed& entry : placed_) Put(entry);
}

}  // namespace zunoria
