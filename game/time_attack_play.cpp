/*
 * Plays the time attack through the countdown procedures, passing their steps on and ending when
 * one stops the timer.
 */
#include "game/time_attack_play.h"

#include <algorithm>
#include <iterator>

#include "game/mode_names.h"
#include "info/game_facts.h"

namespace zunoria {

std::optional<TimeAttackStep> TimeAttackPlay::Begin(PuzzleState& state) {
  return BeginTimeAttack(state);
}

std::optional<Dealt> TimeAttackPlay::Next(PuzzleState& state, QuestionDealer& dealer) {
  return Dealt{NewQuestion(state, dealer), mode::kTimeAttack, {}, true};
}

std::optional<TimeAttackStep> TimeAttackPlay::Tick(PuzzleState& state, QuestionDealer& dealer) {
  TimeAttackStep step = AdvanceTimeAttack(state, dealer);
  // Only the tick that brings TA to 0 sets stopTimer, so an idle tick cannot end the play.
  if (step.stopTimer) over_ = true;
  return step;
}

// Already true in the lead-in; AdvanceTimeAttack zeroes OK_CNT when the minute starts.
bool TimeAttackPlay::Counts(const PuzzleState& state) const { return TimeAttackRunning(state); }

bool TimeAttackPlay::Allows(std::string_view item) const {
  return std::ranges::find(facts::kAttackGreyed, item) == std::end(facts::kAttackGreyed);
}

// One attack a run.
bool TimeAttackPlay::AllowsAfterwards(std::string_view item) const { return item != "mTimeA"; }

}  // namespace zunoria
