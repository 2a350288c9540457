#include "ui/keypad/key_button.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRectF>
#include <QResizeEvent>

#include "ui/keypad/key_accessible.h"
#include "ui/keypad/key_face.h"

namespace zunoria {
namespace {

// The toolkit's button takes the left button only; every other button presses a key as well.
QMouseEvent AsLeftButton(const QMouseEvent& event) {
  return QMouseEvent(event.type(), event.position(), event.scenePosition(), event.globalPosition(),
                     Qt::LeftButton, Qt::LeftButton, event.modifiers(), event.pointingDevice());
}

bool IsEnter(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The keys with which the toolkit's button goes down, goes up, or gives up a press.
bool MovesTheKey(const QKeyEvent& event) {
  return IsEnter(event) || event.key() == Qt::Key_Space || event.key() == Qt::Key_Select ||
         event.matches(QKeySequence::Cancel);
}

// Enter handed on as the Space key the toolkit's button knows, so both press and let go alike.
QKeyEvent AsSpace(const QKeyEvent& event) {
  return QKeyEvent(event.type(), Qt::Key_Space, event.modifiers() & ~Qt::KeypadModifier,
                   QStringLiteral(" "), event.isAutoRepeat());
}

// The focus ring's line, in logical pixels of a key at the 100 % size: wide enough to be seen at
// a glance.
constexpr qreal kFocusRingWidth = 2;

}  // namespace

KeyButton::KeyButton(int key, QWidget* parent)
    : QAbstractButton(parent), key_(key), ratio_(devicePixelRatioF()) {
  setObjectName(QStringLiteral("Picture1"));
  InstallKeyAccessible();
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
    heldByMouse_ = isDown();
  }
  event->accept();
}

void KeyButton::mouseReleaseEvent(QMouseEvent* event) {
  heldByMouse_ = false;
  QMouseEvent release = AsLeftButton(*event);
  QAbstractButton::mouseReleaseEvent(&release);
  event->accept();
}

void KeyButton::keyPressEvent(QKeyEvent* event) {
  // A press the keyboard starts is the keyboard's, whatever a lost mouse press left behind.
  if (!isDown()) heldByMouse_ = false;
  PassOn(*event);
}

void KeyButton::keyReleaseEvent(QKeyEvent* event) { PassOn(*event); }

void KeyButton::PassOn(QKeyEvent& event) {
  if (HeldByMouse() && MovesTheKey(event)) {
    event.accept();
    return;
  }
  QKeyEvent space = AsSpace(event);
  QKeyEvent& key = IsEnter(event) ? space : event;
  if (key.type() == QEvent::KeyPress) {
    QAbstractButton::keyPressEvent(&key);
  } else {
    QAbstractButton::keyReleaseEvent(&key);
  }
  event.setAccepted(key.isAccepted());
}

void KeyButton::focusOutEvent(QFocusEvent* event) {
  // The toolkit's button lets itself up when the focus leaves; the mouse's press stays.
  if (HeldByMouse()) {
    QWidget::focusOutEvent(event);
    update();
    return;
  }
  QAbstractButton::focusOutEvent(event);
}

void KeyButton::changeEvent(QEvent* event) {
  // A desktop switching between light and dark redraws the faces in the new colours.
  if (event->type() == QEvent::PaletteChange) {
    raised_ = QPixmap();
    pressed_ = QPixmap();
    update();
  }
  QAbstractButton::changeEvent(event);
}

void KeyButton::resizeEvent(QResizeEvent* event) {
  if (event->size() != event->oldSize()) {
    raised_ = QPixmap();
    pressed_ = QPixmap();
  }
  QAbstractButton::resizeEvent(event);
}

void KeyButton::mouseMoveEvent(QMouseEvent* event) {
  // The key stays down wherever the pointer goes, so there is nothing to follow.
  event->accept();
}

void KeyButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, Face(isDown()));
  // A key reached with Tab shows it: a ring in the glyph's colour, which stands out from the
  // face as the glyph does, over the frame's light line and inner shadow, clear of the glyph and
  // of the outer shadow a neighbour's edge lies over.
  if (hasFocus()) {
    const qreal unit = qreal(width()) / kKeyFaceSize;
    const qreal ringWidth = qRound(kFocusRingWidth * unit);
    const qreal inset = ringWidth / 2;
    const qreal side = width() - unit - ringWidth;
    painter.setPen(QPen(KeyColoursFor(palette()).glyph, ringWidth, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.drawRect(QRectF(inset, inset, side, side));
  }
}

const QPixmap& KeyButton::Face(bool pressed) {
  QPixmap& face = pressed ? pressed_ : raised_;
  if (face.isNull()) {
    face = DrawKeyFace(key_, pressed, width(), ratio_, KeyColoursFor(palette()));
  }
  return face;
}

}  // namespace zunoria
