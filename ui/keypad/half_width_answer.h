// The answer box as a Japanese player types into it: what an input method or a pasted text
// writes in full width becomes the ASCII an answer is written in, so １＋２＋３＋４ is 1+2+3+4.
#pragma once

#include <QString>

class QLineEdit;

namespace zunoria {

// Full-width digits, ＋ － ＊ ／ （ ）, × and ÷, the minus sign − and the ideographic space
// turned into 0-9, + - * / ( ) and the blank; every other character is left as it is, for the
// answer's check to judge. Each character stays one character, so a position in the text
// keeps its place.
QString HalfWidthAnswer(QString text);

// From now on every edit of the box (a key, a paste, a drop, an input method's commit) goes
// through HalfWidthAnswer, the caret staying where the edit left it.
void KeepAnswerHalfWidth(QLineEdit& answer);

}  // namespace zunoria
