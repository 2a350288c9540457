/*
 * Runs a time attack from BeginTimeAttack until a step stops the timer, and checks at which values
 * of state.TA CountdownStepSpoken is true.
 */
#include "game/spoken_countdown.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzle_state.h"
#include "game/question.h"
#include "game/time_attack.h"

namespace zunoria {
namespace {

// A whole attack ticked through, with the labels of the steps a screen reader speaks.
TEST(SpokenCountdownTest, AWholeAttackSpeaksTheLeadInTheMarksAndTheResult) {
  PuzzleState state;
  QuestionDealer dealer;
  std::vector<std::string> spoken;
  TimeAttackStep step = BeginTimeAttack(state);
  while (true) {
    // Asked after the step has changed TA and before the loop can end, so the last step, whose
    // label is the result, is collected too.
    if (CountdownStepSpoken(state.TA)) spoken.push_back(step.label.value_or("(no label)"));
    if (step.stopTimer) break;
    step = AdvanceTimeAttack(state, dealer);
  }
  EXPECT_EQ(spoken, (std::vector<std::string>{"3", "2", "1", "60", "30", "10", "5", "4", "3", "2",
                                              "1", "0問正解しました"}));
}

TEST(SpokenCountdownTest, NothingOutsideAnAttack) {
  EXPECT_FALSE(CountdownStepSpoken(kTimeAttackTicks + 1));
  EXPECT_FALSE(CountdownStepSpoken(-1));
}

}  // namespace
}  // namespace zunoria
