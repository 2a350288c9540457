/*
 * Poses the stored digits once; later calls return nothing, so GameModel::Deal falls back to free
 * play.
 */
#include "game/chosen_question_play.h"

#include "game/mode_names.h"

namespace zunoria {

std::optional<Dealt> ChosenQuestionPlay::Next(PuzzleState& state, QuestionDealer& /*dealer*/) {
  if (dealt_) return std::nullopt;
  dealt_ = true;
  return Dealt{PoseQuestion(state, digits_), mode::kChosen, {}, false};
}

}  // namespace zunoria
