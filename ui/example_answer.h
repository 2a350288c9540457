// The "example answer" box: the simplest answer the solver finds for the current question.
#pragma once

#include <QString>

#include "game/puzzle_state.h"

class QMessageBox;
class QWidget;

namespace zunoria {

// The box's text for a question: its simplest answer and how many there are, or why none.
QString ExampleAnswerText(const PuzzleState& state);

// Opens the box, modal, in front of owner; it deletes itself when closed.
QMessageBox* ShowExampleAnswer(QWidget* owner, const PuzzleState& state);

}  // namespace zunoria
