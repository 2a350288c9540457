/*
 * Draws by the current choice and always returns a value, which GameModel::Deal relies on.
 */
#include "game/free_play.h"

#include "game/mode_names.h"

namespace zunoria {

std::optional<Dealt> FreePlay::Next(PuzzleState& state, QuestionDealer& dealer) {
  return Dealt{NewQuestionIn(state, dealer, choice_), mode::kNormal, {}, true};
}

}  // namespace zunoria
