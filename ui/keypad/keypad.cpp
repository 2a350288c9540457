#include "ui/keypad/keypad.h"

#include <QAbstractButton>
#include <QShowEvent>
#include <QWindow>

#include "ui/keypad/key_button.h"
#include "ui/look/twips.h"

namespace zunoria {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = kKeyCount / kColumns;
// In twips: one key to the next, and a key's side, one pixel more than that.
constexpr int kKeyPitch = 240;
constexpr int kKeySide = 255;

}  // namespace

Keypad::Keypad(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Keypad"));
  setAttribute(Qt::WA_NoMousePropagation);
  for (int key = 0; key < kKeyCount; ++key) {
    auto* button = new KeyButton(key, this);
    // A held key lies over its neighbours, as a pressed face shows its whole frame, and goes
    // back beneath them when let go.
    connect(button, &QAbstractButton::pressed, button, &QWidget::raise);
    connect(button, &QAbstractButton::released, this, [this, key] {
      if (key + 1 < kKeyCount) Key(key)->stackUnder(Key(key + 1));
    });
    connect(button, &QAbstractButton::clicked, this, [this, key] { emit keyReleased(key); });
    keys_[static_cast<std::size_t>(key)] = button;
  }
  SetScale(TwipScale());
}

void Keypad::SetScale(TwipScale scale) {
  setFixedSize(
      scale.Size({kKeyPitch * (kColumns - 1) + kKeySide, kKeyPitch * (kRows - 1) + kKeySide}));
  for (int key = 0; key < kKeyCount; ++key) {
    Key(key)->setGeometry(scale.Rect(
        {kKeyPitch * (key % kColumns), kKeyPitch * (key / kColumns), kKeySide, kKeySide}));
  }
}

void Keypad::showEvent(QShowEvent* event) {
  // The window exists once it shows; from then on its screen, and with it the device pixel
  // ratio the faces are drawn for, is known and followed.
  if (!followingScreen_) {
    if (QWindow* window = this->window()->windowHandle()) {
      connect(window, &QWindow::screenChanged, this, &Keypad::FollowScreen);
      followingScreen_ = true;
    }
  }
  FollowScreen();
  QWidget::showEvent(event);
}

void Keypad::FollowScreen() {
  const qreal ratio = devicePixelRatioF();
  for (KeyButton* key : keys_) key->SetFaceRatio(ratio);
}

}  // namespace zunoria
