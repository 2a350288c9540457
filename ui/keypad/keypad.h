// The on-screen keypad: twenty keys that edit and check the answer with the mouse alone.
#pragma once

#include <array>
#include <cstddef>

#include <QWidget>

#include "ui/keypad/key_face.h"
#include "ui/look/twips.h"

class QShowEvent;

namespace zunoria {

class KeyButton;

class Keypad : public QWidget {
  Q_OBJECT

 public:
  // The keys stand four to a row in the keypad's table order, each overlapping its right and
  // lower neighbours by one pixel, which lie on top.
  explicit Keypad(QWidget* parent = nullptr);

  // The keypad and its keys sized and placed for scale, faces and all.
  void SetScale(TwipScale scale);

  // Key 0 to 19.
  KeyButton* Key(int key) const { return keys_.at(static_cast<std::size_t>(key)); }

 signals:
  // A key was let go after a press of any mouse button, or clicked from the keyboard or by an
  // accessibility tool.
  void keyReleased(int key);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FollowScreen();

  std::array<KeyButton*, kKeyCount> keys_{};
  bool followingScreen_ = false;
};

}  // namespace zunoria
