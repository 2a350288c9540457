/*
 * Poses its stored digits on the first request and returns nothing on later ones.
 */
#include "game/one_question_play.h"

namespace zunoria {

std::optional<Dealt> OneQuestionPlay::Next(PuzzleState& state, QuestionDealer& /*dealer*/) {
  if (dealt_) return std::nullopt;
  dealt_ = true;
  return Dealt{PoseQuestion(state, digits_), recordedAs_, {}, false};
}

}  // namespace zunoria
