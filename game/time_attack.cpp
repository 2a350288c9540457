/*
 * Runs the countdown held in TA: BeginTimeAttack loads it, AdvanceTimeAttack takes one off per
 * tick, and the returned step tells the caller what to show, start or stop.
 */
#include "game/time_attack.h"

#include "game/puzzle_state.h"

namespace zunoria {

TimeAttackStep BeginTimeAttack(PuzzleState& state) {
  state.TA = kTimeAttackTicks;
  TimeAttackStep step;
  step.clearQuestionAndAnswer = true;
  step.startTimer = true;
  step.phase = CountdownPhase::kLeadIn;
  step.label = NumberText(kTimeAttackTicks - kTimedMinuteStart);
  return step;
}

TimeAttackStep AdvanceTimeAttack(PuzzleState& state, QuestionDealer& dealer) {
  TimeAttackStep step;
  // A tick after the end returns an empty step, so the result is not issued twice.
  if (state.TA <= 0) return step;
  state.TA -= 1;
  if (state.TA == kTimedMinuteStart) {
    state.OK_CNT = 0;  // checks during the lead-in were practice
    step.question = NewQuestion(state, dealer);
    step.phase = CountdownPhase::kTimed;
  }
  if (state.TA == kHurryFrom) step.phase = CountdownPhase::kHurry;
  if (state.TA != 0) {
    // The lead-in counts down to the minute, so TA 61 shows 1; from 60 on the label is TA itself.
    step.label = NumberText(state.TA > kTimedMinuteStart ? state.TA - kTimedMinuteStart : state.TA);
    return step;
  }
  step.stopTimer = true;
  std::string result = NumberText(state.OK_CNT);
  result.append(kTimeAttackResultSuffix);
  step.label = std::move(result);
  // Equalling the best leaves newBest empty.
  if (state.OK_CNT > state.MAX_CNT) {
    state.MAX_CNT = state.OK_CNT;
    step.newBest = state.MAX_CNT;
  }
  return step;
}

bool TimeAttackRunning(const PuzzleState& state) { return state.TA > 0; }

}  // namespace zunoria
