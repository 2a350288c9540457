/*
 * Draws one question as a tile and turns clicks and keys on it into signals. PaintTile draws from
 * its arguments alone, so a caller without a QuestionTile can use it too; paintEvent feeds it the
 * state's colours, the focus and the text from Mark. keyPressEvent turns Enter into a click and
 * passes bare arrows, Home and End out as moveRequested, since a tile does not know its
 * neighbours.
 */
#include "ui/records/question_tile.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>

namespace zunoria {
namespace {

constexpr qreal kBorder = 2;
constexpr qreal kRadius = 4;

}  // namespace

void PaintTile(QPainter& painter, const QRectF& box, const TileColours& colours, bool dashed,
               bool focused, const QString& digits, const QString& mark, const QFont& font) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPen border(colours.border, kBorder);
  if (dashed) border.setStyle(Qt::DashLine);
  painter.setPen(border);
  painter.setBrush(colours.fill);
  // The pen straddles its path, so the path moves in by half the border: in a box from 0 to 100 it
  // runs at 1 and 99, and the border fills 0 to 2 without being clipped.
  const QRectF inside = box.adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
  painter.drawRoundedRect(inside, kRadius, kRadius);
  if (focused) {
    // Inside the border, in the text's colour, which stands 4.5:1 on the fill.
    painter.setPen(QPen(colours.text, kBorder));
    painter.setBrush(Qt::NoBrush);
    // The border reaches 1 inside its path and this ring, centred 3 inside, covers 2 to 4, which
    // leaves 1 of fill between them.
    painter.drawRoundedRect(inside.adjusted(3, 3, -3, -3), kRadius / 2, kRadius / 2);
  }
  painter.setPen(colours.text);
  QFont digitsFont = font;
  digitsFont.setBold(true);
  painter.setFont(digitsFont);
  if (mark.isEmpty()) {
    painter.drawText(box, Qt::AlignCenter, digits);
  } else {
    QRectF top = box;
    // The digits end at 60% of the height and the mark gets the rest, less the border: in a box 50
    // high, 0 to 30 and 30 to 47.
    top.setBottom(box.center().y() + box.height() * 0.1);
    painter.drawText(top, Qt::AlignHCenter | Qt::AlignBottom, digits);
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.8);
    painter.setFont(small);
    QRectF bottom = box.adjusted(0, 0, 0, -kBorder - 1);
    bottom.setTop(top.bottom());
    painter.drawText(bottom, Qt::AlignHCenter | Qt::AlignVCenter, mark);
  }
  painter.restore();
}

QuestionTile::QuestionTile(const TileFacts& facts, const MapPalette& palette, QWidget* parent)
    : QAbstractButton(parent), facts_(facts), palette_(palette) {
  setObjectName(QStringLiteral("tile") + facts.digits);
  setText(facts.digits);
  setAccessibleName(SpokenName(facts));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString QuestionTile::StateName(TileState state) {
  switch (state) {
    case TileState::Unseen:
      return tr("未出題");
    case TileState::Dealt:
      return tr("出題済み");
    case TileState::Solved:
      return tr("解いた");
    case TileState::Complete:
      break;
  }
  return tr("全解答");
}

QString QuestionTile::SpokenName(const TileFacts& facts) {
  QStringList digits;
  // Split up so that a screen reader meets single digits rather than one number.
  for (const QChar digit : facts.digits) digits << QString(digit);
  const QString comma = tr("、");
  QString name = digits.join(u' ') + comma + facts.level + comma + StateName(facts.state);
  if (facts.found > 0) name += comma + tr("見つけた解答 %1/%2").arg(facts.found).arg(facts.answers);
  return name;
}

QString QuestionTile::Mark(const TileFacts& facts) {
  if (facts.state == TileState::Complete) return tr("✓全解答");
  if (facts.found > 0 && facts.found < facts.answers) {
    return QStringLiteral("%1/%2").arg(facts.found).arg(facts.answers);
  }
  return {};
}

QSize QuestionTile::sizeHint() const {
  const QFontMetrics metrics(font());
  const int width = std::max(metrics.horizontalAdvance(QStringLiteral("0000")) * 2,
                             metrics.horizontalAdvance(tr("✓全解答")) + 12);
  return {width, metrics.height() * 3};
}

void QuestionTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintTile(painter, rect(), palette_.Of(facts_.state), facts_.state == TileState::Unseen,
            hasFocus(), facts_.digits, Mark(facts_), font());
}

void QuestionTile::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The keypad's own Enter carries KeypadModifier, so that one is let through; with Ctrl,
      // Shift or Alt the key goes to the base class.
      if (event->modifiers() & ~Qt::KeypadModifier) break;
      click();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
      if (event->modifiers() & ~Qt::KeypadModifier) break;
      // Returning afterwards keeps QAbstractButton from moving the focus by its own arrow handling
      // as well.
      emit moveRequested(event->key());
      return;
    default:
      break;
  }
  QAbstractButton::keyPressEvent(event);
}

}  // namespace zunoria
