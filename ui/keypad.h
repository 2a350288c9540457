// The on-screen keypad: twenty keys that edit and check the answer with the mouse alone.
#pragma once

#include <array>
#include <functional>

#include <QObject>

#include "ui/key_face.h"

class QEvent;
class QLabel;
class QLineEdit;

namespace zunoria {

struct PuzzleState;

inline constexpr int kKeyLeft = 16;
inline constexpr int kKeyRight = 17;
inline constexpr int kKeyDelete = 18;
inline constexpr int kKeyCheck = 19;

// Raised faces 0-19, then the pressed face of key k at k + 20.
using KeyFaces = std::array<QLabel*, 2 * kKeyCount>;

// The caret as the keypad sees it: the start of the selection, or the cursor without one.
int AnswerCaret(const QLineEdit& answer);

// What a released key does to the answer box. The check key runs check and nothing else.
void KeypadAction(PuzzleState& state, QLineEdit& answer, int key,
                  const std::function<void()>& check);

// Shows the pressed face while a mouse button holds a key down and reports the key when the
// button goes up. Any button presses a key; the release belongs to the pressed key wherever
// the pointer has gone meanwhile.
class KeypadPresses : public QObject {
 public:
  KeypadPresses(const KeyFaces& faces, std::function<void(int key)> released, QObject* parent);

  int PressedKey() const { return pressed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Press(int key);
  void Release();

  KeyFaces faces_;
  std::function<void(int)> released_;
  int pressed_ = -1;
};

}  // namespace zunoria
