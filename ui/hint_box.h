// The hint box: one first step of the simplest answer, never the whole answer.
#pragma once

#include <QString>

#include "game/puzzle_state.h"

class QMessageBox;
class QWidget;

namespace zunoria {

// The box's sentence for a question, or the example answer's words when it has no answer.
QString HintText(const PuzzleState& state);

// Opens the box, modal, in front of owner; it deletes itself when closed.
QMessageBox* ShowHint(QWidget* owner, const PuzzleState& state);

}  // namespace zunoria
