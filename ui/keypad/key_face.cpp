#include "ui/keypad/key_face.h"

#include <iterator>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QRectF>
#include <QtGlobal>

#include "ui/keypad/key_glyphs.h"
#include "ui/look/text_colour.h"

namespace zunoria {

namespace {

constexpr char16_t kKeyCharacters[] = u"789/456*123-0()+";
static_assert(std::size(kKeyCharacters) == kCharacterKeys + 1);

const KeyColours kClassicKeys{QColor(212, 208, 200), QColor(255, 255, 255), QColor(128, 128, 128),
                              QColor(64, 64, 64),    QColor(0, 0, 0),       QColor(0, 0, 0)};

// The glyph cell sits just inside the frame; pressing moves it one pixel right and down, which
// is all the movement the face shows.
constexpr qreal kRaisedCellOrigin = 1;
constexpr qreal kPressedCellOrigin = 2;

// side and line in device pixels; returns the face colour's area left inside the frame.
QRect DrawRaisedFrame(QPainter& painter, int side, int line, const KeyColours& colours) {
  const int far = side - line;
  painter.fillRect(0, 0, far, line, colours.highlight);
  painter.fillRect(0, 0, line, far, colours.highlight);
  painter.fillRect(0, far, far, line, colours.bottomShadow);
  painter.fillRect(far, 0, line, side, colours.darkShadow);
  painter.fillRect(line, far - line, far - line, line, colours.shadow);
  painter.fillRect(far - line, line, line, far - line, colours.shadow);
  return {line, line, side - 3 * line, side - 3 * line};
}

QRect DrawPressedFrame(QPainter& painter, int side, int line, const KeyColours& colours) {
  painter.fillRect(0, 0, side, side, colours.darkShadow);
  painter.fillRect(line, line, side - 2 * line, side - 2 * line, colours.shadow);
  const QRect face(2 * line, 2 * line, side - 4 * line, side - 4 * line);
  painter.fillRect(face, colours.face);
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
      return QCoreApplication::translate("KeyFace", "左");
    case kKeyRight:
      return QCoreApplication::translate("KeyFace", "右");
    case kKeyDelete:
      return QCoreApplication::translate("KeyFace", "削除");
    case kKeyCheck:
      return QStringLiteral("=");
    default:
      return {};
  }
}

KeyColours KeyColoursFor(const QPalette& palette) {
  const QColor button = palette.color(QPalette::Button);
  const QColor buttonText = palette.color(QPalette::ButtonText);
  if (!IsDarkPalette(button, buttonText)) return kClassicKeys;
  // The palette's own shades where they stand apart from the face, so the frame still reads as
  // raised; the glyph as the countdown's neutral text is, on the face instead of the window.
  KeyColours colours;
  colours.face = button;
  colours.highlight = palette.color(QPalette::Light);
  colours.shadow = palette.color(QPalette::Dark);
  colours.bottomShadow = palette.color(QPalette::Shadow);
  colours.darkShadow = palette.color(QPalette::Shadow);
  colours.glyph = TextColourOn(kCountdownColour, button, buttonText);
  return colours;
}

QPixmap DrawKeyFace(int key, bool pressed, qreal devicePixelRatio) {
  return DrawKeyFace(key, pressed, devicePixelRatio, kClassicKeys);
}

QPixmap DrawKeyFace(int key, bool pressed, qreal devicePixelRatio, const KeyColours& colours) {
  return DrawKeyFace(key, pressed, kKeyFaceSize, devicePixelRatio, colours);
}

QPixmap DrawKeyFace(int key, bool pressed, int side, qreal devicePixelRatio,
                    const KeyColours& colours) {
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  const int logicalSide = qMax(kKeyFaceSize, side);
  const int deviceSide = qMax(logicalSide, qRound(logicalSide * ratio));
  // The face is laid out on a grid of kKeyFaceSize units; one unit of frame in whole device
  // pixels, so the lines never blur.
  const qreal unit = qreal(deviceSide) / kKeyFaceSize;
  const int line = qMax(1, qRound(unit));

  QImage image(deviceSide, deviceSide, QImage::Format_RGB32);
  image.fill(colours.face);
  QRect face;
  {
    QPainter painter(&image);
    face = pressed ? DrawPressedFrame(painter, deviceSide, line, colours)
                   : DrawRaisedFrame(painter, deviceSide, line, colours);
  }

  // The glyph is drawn in the face's units so it is rasterised at the full device resolution.
  image.setDevicePixelRatio(ratio);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(
        QRectF(face.x() / ratio, face.y() / ratio, face.width() / ratio, face.height() / ratio));
    const qreal unitsToLogical = unit / ratio;
    painter.scale(unitsToLogical, unitsToLogical);
    const qreal origin = pressed ? kPressedCellOrigin : kRaisedCellOrigin;
    painter.translate(origin, origin);
    painter.setPen(colours.glyph);
    DrawGlyph(painter, key);
  }
  return QPixmap::fromImage(image);
}

}  // namespace zunoria
