// One key of the on-screen keypad: a push button that shows its raised face, or its pressed
// face while it is down, in the classic greys or, on a dark palette, in the palette's own.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QSize>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QPoint;
class QResizeEvent;

namespace zunoria {

class KeyButton : public QAbstractButton {
  Q_OBJECT
  // The key's number in the keypad's table, 0 to 19.
  Q_PROPERTY(int Index READ Index CONSTANT)

 public:
  KeyButton(int key, QWidget* parent);

  int Index() const { return key_; }

  // Faces are drawn for this device pixel ratio from now on: the raised face when it is next
  // painted, the pressed face when the key next goes down.
  void SetFaceRatio(qreal devicePixelRatio);

  QSize sizeHint() const override;

 protected:
  // Any mouse button presses the key, and the release belongs to it wherever the pointer has
  // gone meanwhile; a second button while the key is down does nothing.
  bool hitButton(const QPoint& pos) const override;
  // Enter presses a focused key as Space does, as it presses the window's focused buttons. A key
  // the mouse holds down is the mouse's until it lets go: neither a key of the keyboard nor the
  // focus moving away lets it up.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The faces are drawn again for a key of the new size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  const QPixmap& Face(bool pressed);
  // Hands a key's press or release to the toolkit's button, Enter as the Space key it knows,
  // unless the key is the mouse's.
  void PassOn(QKeyEvent& event);
  // Down from a mouse press not yet let go; the flag alone may outlast a press that ended
  // without its release (the key disabled, say).
  bool HeldByMouse() const { return heldByMouse_ && isDown(); }

  const int key_;
  bool heldByMouse_ = false;
  qreal ratio_;
  QPixmap raised_;
  QPixmap pressed_;  // drawn when the key first goes down: most keys of a game never do
};

}  // namespace zunoria
