// What the keypad's keys do to the answer box. Each edit goes through the box's own editing,
// so Ctrl+Z undoes a key as it undoes typing.
#pragma once

class QLineEdit;

namespace zunoria {

// The caret as the keypad sees it: the start of the selection, or the cursor without one.
int AnswerCaret(const QLineEdit& answer);

// Keys 0 to 18 at caret, as AnswerCaret took it when the key was pressed: a character key types
// there, keeping any selected text; the arrows move the caret and Del removes one character, each
// over whole characters as the player sees them. The answer box takes the focus. Other keys
// change nothing.
void EditAnswer(QLineEdit& answer, int caret, int key);

}  // namespace zunoria
