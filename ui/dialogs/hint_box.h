// The hint box: the next rung of the question's hint ladder, a step at a time, the whole
// answer only on the last.
#pragma once

#include <QString>

#include "game/hint.h"
#include "game/puzzle_state.h"

class QMessageBox;
class QWidget;

namespace zunoria {

// The box's text for a rung: where the player is on the ladder, then the hint; or the example
// answer's words when the question has no answer.
QString HintText(const HintClimb::Rung& rung);

// Opens the box with the next rung for the question in state, modal, in front of owner; it
// deletes itself when closed.
QMessageBox* ShowHint(QWidget* owner, const PuzzleState& state, HintClimb& climb);

}  // namespace zunoria
