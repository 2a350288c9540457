/*
 * Poses the stored digits once, under mode::kNormal; dealt_ then makes later calls return nothing.
 */
#include "game/own_question_play.h"

#include "game/mode_names.h"

namespace zunoria {

std::optional<Dealt> OwnQuestionPlay::Next(PuzzleState& state, QuestionDealer& /*dealer*/) {
  if (dealt_) return std::nullopt;
  dealt_ = true;
  return Dealt{PoseQuestion(state, digits_), mode::kNormal, {}, false};
}

}  // namespace zunoria
