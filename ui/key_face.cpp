#include "ui/key_face.h"

#include <iterator>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QtGlobal>

#include "ui/key_glyphs.h"

namespace zunoria {

namespace {

constexpr char16_t kKeyCharacters[] = u"789/456*123-0()+";
static_assert(std::size(kKeyCharacters) == kCharacterKeys + 1);

const QColor kFaceColour(212, 208, 200);
const QColor kHighlight(255, 255, 255);
const QColor kDarkShadow(0, 0, 0);
const QColor kBottomShadow(64, 64, 64);
const QColor kShadow(128, 128, 128);

// The glyph cell sits just inside the frame; pressing moves it one pixel right and down, which
// is all the movement the face shows.
constexpr qreal kRaisedCellOrigin = 1;
constexpr qreal kPressedCellOrigin = 2;

// side and line in device pixels; returns the face colour's area left inside the frame.
QRect DrawRaisedFrame(QPainter& painter, int side, int line) {
  const int far = side - line;
  painter.fillRect(0, 0, far, line, kHighlight);
  painter.fillRect(0, 0, line, far, kHighlight);
  painter.fillRect(0, far, far, line, kBottomShadow);
  painter.fillRect(far, 0, line, side, kDarkShadow);
  painter.fillRect(line, far - line, far - line, line, kShadow);
  painter.fillRect(far - line, line, line, far - line, kShadow);
  return {line, line, side - 3 * line, side - 3 * line};
}

QRect DrawPressedFrame(QPainter& painter, int side, int line) {
  painter.fillRect(0, 0, side, side, kDarkShadow);
  painter.fillRect(line, line, side - 2 * line, side - 2 * line, kShadow);
  const QRect face(2 * line, 2 * line, side - 4 * line, side - 4 * line);
  painter.fillRect(face, kFaceColour);
  return face;
}

void DrawGlyph(QPainter& painter, int key) {
  if (const QChar character = KeyCharacter(key); !character.isNull()) {
    DrawCharacterGlyph(painter, character);
  } else if (key == kKeyLeft || key == kKeyRight) {
    DrawArrowGlyph(painter, key == kKeyLeft);
  } else if (key == kKeyDelete) {
    DrawDelGlyph(painter);
  } else if (key == kKeyCheck) {
    DrawCharacterGlyph(painter, QChar(u'='));
  }
}

}  // namespace

QChar KeyCharacter(int key) {
  if (key < 0 || key >= kCharacterKeys) return {};
  return QChar(kKeyCharacters[key]);
}

QString KeyAccessibleName(int key) {
  if (const QChar character = KeyCharacter(key); !character.isNull()) return QString(character);
  switch (key) {
    case kKeyLeft:
      return QStringLiteral("左");
    case kKeyRight:
      return QStringLiteral("右");
    case kKeyDelete:
      return QStringLiteral("削除");
    case kKeyCheck:
      return QStringLiteral("=");
    default:
      return {};
  }
}

QPixmap DrawKeyFace(int key, bool pressed, qreal devicePixelRatio) {
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  const int side = qMax(kKeyFaceSize, qRound(kKeyFaceSize * ratio));
  // One logical pixel of frame in whole device pixels, so the lines never blur.
  const int line = qMax(1, qRound(ratio));

  QImage image(side, side, QImage::Format_RGB32);
  image.fill(kFaceColour);
  QRect face;
  {
    QPainter painter(&image);
    face = pressed ? DrawPressedFrame(painter, side, line) : DrawRaisedFrame(painter, side, line);
  }

  // The glyph is drawn in logical pixels so it is rasterised at the full device resolution.
  image.setDevicePixelRatio(ratio);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(
        QRectF(face.x() / ratio, face.y() / ratio, face.width() / ratio, face.height() / ratio));
    const qreal origin = pressed ? kPressedCellOrigin : kRaisedCellOrigin;
    painter.translate(origin, origin);
    DrawGlyph(painter, key);
  }
  return QPixmap::fromImage(image);
}

}  // namespace zunoria
