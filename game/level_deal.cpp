#include "game/level_deal.h"

namespace zunoria {

bool Fits(const DealChoice& choice, const PuzzleState& state) {
  const bool oneLevel = choice.level >= kEasiestLevel && choice.level <= kHardestLevel;
  // The whole deal needs no level: rating every question takes tens of milliseconds, which the
  // first question must not add to the start-up.
  if (!oneLevel && !choice.leaveOutNoAnswer) return true;
  const int level = QuestionLevel(state);
  if (choice.leaveOutNoAnswer && level == kNoAnswerLevel) return false;
  return !oneLevel || level == choice.level;
}

std::string NewQuestionIn(PuzzleState& state, QuestionDealer& dealer, const DealChoice& choice) {
  // About one question in five fits a level, so a handful of draws is the usual cost.
  std::string question = NewQuestion(state, dealer);
  while (!Fits(choice, state)) question = NewQuestion(state, dealer);
  return question;
}

}  // namespace zunoria
