#include "ui/key_button.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRectF>

#include "ui/key_face.h"

namespace zunoria {
namespace {

// The toolkit's button takes the left button only; every other button presses a key as well.
QMouseEvent AsLeftButton(const QMouseEvent& event) {
  return QMouseEvent(event.type(), event.position(), event.scenePosition(), event.globalPosition(),
                     Qt::LeftButton, Qt::LeftButton, event.modifiers(), event.pointingDevice());
}

}  // namespace

KeyButton::KeyButton(int key, QWidget* parent)
    : QAbstractButton(parent), key_(key), ratio_(devicePixelRatioF()) {
  setObjectName(QStringLiteral("Picture1"));
  setAccessibleName(KeyAccessibleName(key));
  // The Tab key reaches the keys, so a keyboard or a screen reader can press them; a mouse
  // press never takes the focus from the answer box, whose selection the keys work on.
  setFocusPolicy(Qt::TabFocus);
  // A right press types the key; it opens no menu here, nor the window's beneath.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setAttribute(Qt::WA_NoMousePropagation);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void KeyButton::SetFaceRatio(qreal devicePixelRatio) {
  if (devicePixelRatio == ratio_) return;
  ratio_ = devicePixelRatio;
  raised_ = QPixmap();
  pressed_ = QPixmap();
  update();
}

QSize KeyButton::sizeHint() const { return {kKeyFaceSize, kKeyFaceSize}; }

bool KeyButton::hitButton(const QPoint& pos) const {
  return isDown() || QAbstractButton::hitButton(pos);
}

void KeyButton::mousePressEvent(QMouseEvent* event) {
  if (!isDown()) {
    QMouseEvent press = AsLeftButton(*event);
    QAbstractButton::mousePressEvent(&press);
  }
  event->accept();
}

void KeyButton::mouseReleaseEvent(QMouseEvent* event) {
  QMouseEvent release = AsLeftButton(*event);
  QAbstractButton::mouseReleaseEvent(&release);
  event->accept();
}

void KeyButton::mouseMoveEvent(QMouseEvent* event) {
  // The key stays down wherever the pointer goes, so there is nothing to follow.
  event->accept();
}

void KeyButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, Face(isDown()));
  // A key reached with Tab shows it, as a classic push button does: a dotted line just inside
  // the frame, clear of the glyph.
  if (hasFocus()) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(QRectF(1.5, 1.5, kKeyFaceSize - 4, kKeyFaceSize - 4));
  }
}

const QPixmap& KeyButton::Face(bool pressed) {
  QPixmap& face = pressed ? pressed_ : raised_;
  if (face.isNull()) face = DrawKeyFace(key_, pressed, ratio_);
  return face;
}

}  // namespace zunoria
