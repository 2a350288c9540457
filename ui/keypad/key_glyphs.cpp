#include "ui/keypad/key_glyphs.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

namespace zunoria {

namespace {

// Strokes are two pixels wide with their centre lines on whole pixels, so every straight
// stroke covers whole pixels at any integral device pixel ratio; only curves and slants are
// smoothed by anti-aliasing.
constexpr qreal kStroke = 2;

// Digits fill a 7 x 10 box; the centre lines of its outer strokes run one pixel inside.
constexpr qreal kLeft = 1, kRight = 6, kTop = 1, kMiddle = 5, kBottom = 9;
constexpr QPointF kDigitOrigin(3, 2);

void Stroke(QPainter& painter, const QPainterPath& path, qreal width = kStroke) {
  QPen pen(painter.pen().color(), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  painter.strokePath(path, pen);
}

QPainterPath Digit(char16_t digit) {
  QPainterPath p;
  switch (digit) {
    case u'0':
      p.addRoundedRect(QRectF(kLeft, kTop, kRight - kLeft, kBottom - kTop), 2, 2);
      break;
    case u'1':
      p.moveTo(4, 0);
      p.lineTo(4, 10);
      p.moveTo(4, 1.5);
      p.lineTo(1.5, 3.5);
      break;
    case u'2':
      p.moveTo(kLeft, 3.5);
      p.arcTo(QRectF(kLeft, kTop, 5, 5), 180, -180);
      p.cubicTo(kRight, 5.5, kLeft, 7, kLeft, 9.5);
      p.moveTo(0.5, kBottom);
      p.lineTo(7, kBottom);
      break;
    case u'3':
      p.moveTo(0.5, 2.5);
      p.arcTo(QRectF(kLeft, kTop, 5, 4), 150, -240);
      p.moveTo(2.5, kMiddle);
      p.arcTo(QRectF(kLeft, kMiddle, 5, 4), 90, -240);
      break;
    case u'4':
      p.moveTo(5, 10);
      p.lineTo(5, 0.5);
      p.lineTo(kLeft, 6.5);
      p.lineTo(kLeft, 7);
      p.lineTo(7, 7);
      break;
    case u'5':
      p.moveTo(6.5, kTop);
      p.lineTo(kLeft + 0.5, kTop);
      p.lineTo(kLeft, kMiddle);
      p.lineTo(3.5, kMiddle - 0.5);
      p.arcTo(QRectF(kLeft, kMiddle - 0.5, 5, 4.5), 90, -240);
      break;
    case u'6':
      p.moveTo(5.5, 0.5);
      p.cubicTo(3, 1, kLeft, 3, kLeft, 6.5);
      p.addEllipse(QRectF(kLeft, 4.5, 5, 4.5));
      break;
    case u'7':
      p.moveTo(0, kTop);
      p.lineTo(kRight, kTop);
      p.cubicTo(4, 4, 3, 6.5, 3, 10);
      break;
    case u'8':
      p.addEllipse(QRectF(1.5, kTop, 4, 4));
      p.addEllipse(QRectF(kLeft, kMiddle, 5, 4));
      break;
    case u'9':
      p.addEllipse(QRectF(kLeft, kTop, 5, 4.5));
      p.moveTo(kRight, 3.5);
      p.cubicTo(kRight, 7, 4, 9, 1.5, 9.5);
      break;
  }
  return p;
}

void DrawDigit(QPainter& painter, char16_t digit) {
  painter.save();
  painter.translate(kDigitOrigin);
  Stroke(painter, Digit(digit));
  painter.restore();
}

// Operators centre on pixel edge (7, 7), where a two-pixel stroke falls on whole pixels.
void DrawOperator(QPainter& painter, char16_t op) {
  QPainterPath p;
  switch (op) {
    case u'+':
      p.moveTo(3, 7);
      p.lineTo(11, 7);
      p.moveTo(7, 3);
      p.lineTo(7, 11);
      break;
    case u'-':
      p.moveTo(3, 7);
      p.lineTo(11, 7);
      break;
    case u'=':
      p.moveTo(3, 5);
      p.lineTo(11, 5);
      p.moveTo(3, 9);
      p.lineTo(11, 9);
      break;
    case u'/':
      p.moveTo(4, 12);
      p.lineTo(10, 2);
      break;
    case u'*': {
      const QPointF centre(7, 7);
      for (const qreal angle : {90.0, 30.0, -30.0}) {
        const QLineF arm = QLineF::fromPolar(4, angle).translated(centre);
        p.moveTo(centre * 2 - arm.p2());
        p.lineTo(arm.p2());
      }
      break;
    }
    case u'(':
      p.moveTo(9, 2);
      p.cubicTo(5, 4.5, 5, 9.5, 9, 12);
      break;
    case u')':
      p.moveTo(5, 2);
      p.cubicTo(9, 4.5, 9, 9.5, 5, 12);
      break;
  }
  Stroke(painter, p);
}

}  // namespace

void DrawCharacterGlyph(QPainter& painter, QChar character) {
  const char16_t c = character.unicode();
  if (c >= u'0' && c <= u'9') {
    DrawDigit(painter, c);
  } else {
    DrawOperator(painter, c);
  }
}

// The arrows share one shape, mirrored about the cell's centre line x = 7.
void DrawArrowGlyph(QPainter& painter, bool pointsLeft) {
  painter.save();
  if (!pointsLeft) painter.setTransform(QTransform(-1, 0, 0, 1, 14, 0), true);
  painter.setBrush(painter.pen().color());
  painter.setPen(Qt::NoPen);
  painter.drawPolygon(QPolygonF({{2, 7}, {7, 2}, {7, 12}}));
  painter.drawRect(QRectF(7, 6, 5, 2));
  painter.restore();
}

// "Del" needs three letters in thirteen pixels, which only one-pixel strokes leave room for;
// their centre lines run through pixel centres. The letters stand on the digits' baseline.
void DrawDelGlyph(QPainter& painter) {
  QPainterPath p;
  p.moveTo(1.5, 3);
  p.lineTo(1.5, 11);
  p.moveTo(1, 3.5);
  p.lineTo(3, 3.5);
  p.quadTo(5.5, 3.5, 5.5, 6);
  p.lineTo(5.5, 8);
  p.quadTo(5.5, 10.5, 3, 10.5);
  p.lineTo(1, 10.5);
  p.moveTo(7, 8.5);
  p.lineTo(10.5, 8.5);
  p.lineTo(10.5, 7.5);
  p.quadTo(10.5, 6.5, 9.5, 6.5);
  p.lineTo(8.5, 6.5);
  p.quadTo(7.5, 6.5, 7.5, 7.5);
  p.lineTo(7.5, 9.5);
  p.quadTo(7.5, 10.5, 8.5, 10.5);
  p.lineTo(11, 10.5);
  p.moveTo(12.5, 3);
  p.lineTo(12.5, 11);
  Stroke(painter, p, 1);
}

}  // namespace zunoria
