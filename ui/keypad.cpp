#include "ui/keypad.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include "game/puzzle_state.h"
#include "ui/key_face.h"

namespace zunoria {
namespace {

// The arrows and Del step over one character as the player sees it, a grapheme cluster, the
// way the answer box's own arrow and Delete keys do: a step of one UTF-16 unit would cut an
// emoji or a CJK character beyond the BMP in half, and leave an accent without its letter.
int NextCharacter(const QString& text, int position) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.setPosition(position);
  const qsizetype next = finder.toNextBoundary();
  return next < 0 ? int(text.size()) : int(next);
}

int PreviousCharacter(const QString& text, int position) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.setPosition(position);
  const qsizetype previous = finder.toPreviousBoundary();
  return previous < 0 ? 0 : int(previous);
}

}  // namespace

int AnswerCaret(const QLineEdit& answer) {
  return answer.hasSelectedText() ? answer.selectionStart() : answer.cursorPosition();
}

void KeypadAction(PuzzleState& state, QLineEdit& answer, int key,
                  const std::function<void()>& check) {
  state.C_POS = AnswerCaret(answer);
  const int caret = state.C_POS;
  const QString text = answer.text();
  // A selection is ignored: a key inserts at its start and keeps the selected text.
  const QString left = text.left(caret);
  const QString right = text.mid(caret);

  if (key >= 0 && key < kKeyLeft) {
    answer.setText(left + KeyCharacter(key) + right);
    answer.setFocus();
    answer.setCursorPosition(caret + 1);
    return;
  }
  switch (key) {
    case kKeyLeft:
      answer.setFocus();
      if (caret > 0) answer.setCursorPosition(PreviousCharacter(text, caret));
      break;
    case kKeyRight:
      answer.setFocus();
      if (caret < text.size()) answer.setCursorPosition(NextCharacter(text, caret));
      break;
    case kKeyDelete:
      answer.setFocus();
      if (caret < text.size()) {
        answer.setText(left + text.mid(NextCharacter(text, caret)));
        answer.setCursorPosition(caret);
      } else if (!text.isEmpty()) {
        const int last = PreviousCharacter(text, caret);
        answer.setText(text.left(last));
        answer.setCursorPosition(last);
      }
      break;
    case kKeyCheck:
      check();
      break;
    default:
      break;
  }
}

KeypadPresses::KeypadPresses(const KeyFaces& faces, std::function<void(int)> released,
                             QObject* parent)
    : QObject(parent), faces_(faces), released_(std::move(released)) {
  for (QLabel* face : faces_) face->installEventFilter(this);
}

bool KeypadPresses::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // A double click is a second press; a fast "77" must type two sevens.
      if (pressed_ >= 0) return true;  // another button while one key is held
      for (int key = 0; key < kKeyCount; ++key) {
        if (faces_[key] == watched) Press(key);
      }
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (pressed_ >= 0) Release();
      return true;
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
      // The keys are no place for the window's own menu, whichever button typed them.
      return true;
    default:
      return false;
  }
}

void KeypadPresses::Press(int key) {
  pressed_ = key;
  QLabel* pressedFace = faces_[key + kKeyCount];
  faces_[key]->hide();
  pressedFace->show();
  // Hiding the raised face drops the toolkit's own press grab, so the pressed face takes the
  // mouse until the button goes up, wherever the pointer goes meanwhile.
  pressedFace->grabMouse();
}

void KeypadPresses::Release() {
  const int key = pressed_;
  pressed_ = -1;
  QLabel* pressedFace = faces_[key + kKeyCount];
  pressedFace->releaseMouse();
  faces_[key]->show();
  pressedFace->hide();
  released_(key);
}

}  // namespace zunoria
