// The "example answer" box: the simplest answers the solver finds for the current question.
#pragma once

#include <QString>

#include "game/puzzle_state.h"

class QMessageBox;
class QWidget;

namespace zunoria {

// The box's text for a question: its simplest answer and up to four more essentially different
// ones, one a line, and how many there are; or why there is none.
QString ExampleAnswerText(const PuzzleState& state);

// What both the example answer and the hint say for a question without an answer.
QString NoAnswerText();

// Opens the box, modal, in front of owner; it deletes itself when closed.
QMessageBox* OpenExampleAnswer(QWidget* owner, const PuzzleState& state);

// A box like the example answer's: modal, deleting itself when closed, shown without a nested
// event loop so the game's own clock never waits.
QMessageBox* ShowAnswerHelp(QWidget* owner, const QString& title, const QString& text,
                            const QString& objectName);

}  // namespace zunoria
