#include "ui/keypad/answer_edit.h"

#include <QLineEdit>
#include <QString>
#include <QTextBoundaryFinder>

#include "ui/keypad/key_face.h"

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

// Removes the characters from `from` up to `to` as one edit the box can undo.
void Remove(QLineEdit& answer, int from, int to) {
  answer.setSelection(from, to - from);
  answer.del();
}

// Types text at the caret, leaving any selected text. The box runs edits at one caret together
// into one undo step, as it does a run of typing; the caret stepping off and back, as a click
// in the box moves it, makes each key a step of its own.
void Type(QLineEdit& answer, int caret, const QString& text) {
  const int length = int(answer.text().size());
  if (length > 0) answer.setCursorPosition(caret < length ? caret + 1 : caret - 1);
  answer.setCursorPosition(caret);
  answer.insert(text);
}

}  // namespace

int AnswerCaret(const QLineEdit& answer) {
  return answer.hasSelectedText() ? answer.selectionStart() : answer.cursorPosition();
}

void EditAnswer(QLineEdit& answer, int caret, int key) {
  if (key < 0 || key >= kKeyCheck) return;
  const QString text = answer.text();
  answer.setFocus();
  if (key < kCharacterKeys) {
    // A selection is ignored: the key types at its start and the selected text stays.
    Type(answer, caret, QString(KeyCharacter(key)));
    return;
  }
  switch (key) {
    case kKeyLeft:
      if (caret > 0) answer.setCursorPosition(PreviousCharacter(text, caret));
      break;
    case kKeyRight:
      if (caret < text.size()) answer.setCursorPosition(NextCharacter(text, caret));
      break;
    case kKeyDelete:
      // The character after the caret, or at the end of the answer its last character.
      if (caret < text.size()) {
        Remove(answer, caret, NextCharacter(text, caret));
      } else if (!text.isEmpty()) {
        Remove(answer, PreviousCharacter(text, caret), caret);
      }
      break;
    default:
      break;
  }
}

}  // namespace zunoria
