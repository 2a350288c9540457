#include "game/spoken_countdown.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzle_state.h"
#include "game/question.h"
#include "game/time_attack.h"
#include "info/game_facts.h"

namespace zunoria {
namespace {

constexpr int kTimed = facts::kAttackSeconds;

// A whole attack ticked through, with the labels of the steps a screen reader speaks.
TEST(SpokenCountdownTest, AWholeAttackSpeaksTheLeadInTheMarksAndTheResult) {
  PuzzleState state;
  QuestionDealer dealer;
  std::vector<std::string> spoken;
  TimeAttackStep step = BeginTimeAttack(state);
  while (true) {
    if (CountdownStepSpoken(state.TA)) spoken.push_back(step.label.value_or("(no label)"));
    if (step.stopTimer) break;
    step = AdvanceTimeAttack(state, dealer);
  }
  std::vector<std::string> expected;
  for (int second = facts::kAttackLeadInSeconds; second > 0; --second) {
    expected.push_back(std::to_string(second));
  }
  // The timed part's start, its half-way mark, the last ten seconds' 10, then 5 to 1.
  for (const int mark : {kTimed, kTimed / 2, 10, 5, 4, 3, 2, 1}) {
    expected.push_back(std::to_string(mark));
  }
  expected.push_back("0問正解しました");
  EXPECT_EQ(spoken, expected);
}

TEST(SpokenCountdownTest, NothingOutsideAnAttack) {
  EXPECT_FALSE(CountdownStepSpoken(facts::kAttackLeadInSeconds + kTimed + 1));
  EXPECT_FALSE(CountdownStepSpoken(-1));
}

}  // namespace
}  // namespace zunoria
