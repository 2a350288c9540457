#include <gtest/gtest.h>

#include "game/puzzle_state.h"
#include "tests/game/test_support.h"

namespace zunoria {
namespace {

using testing::WithQuestion;

struct VerdictCase {
  const char* answer;
  bool shown;
  std::string_view verdict;
  FocusTarget focus;
};

class CheckAnswerTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(CheckAnswerTest, VerdictAndFocus) {
  const auto& c = GetParam();
  PuzzleState state = WithQuestion("7231");
  const CheckOutcome outcome = CheckAnswer(state, c.answer, false);
  EXPECT_EQ(outcome.shown, c.shown);
  EXPECT_EQ(outcome.verdict, c.verdict);
  EXPECT_EQ(outcome.focus, c.focus);
  EXPECT_EQ(state.OK_CNT, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, CheckAnswerTest,
    ::testing::Values(VerdictCase{"", false, "", FocusTarget::Unchanged},
                      VerdictCase{"  ", true, kMsgWrongDigits, FocusTarget::Unchanged},
                      VerdictCase{"7+3*(2-1)", true, kVerdictCorrect, FocusTarget::NextButton},
                      VerdictCase{"7+3*2/1", true, "不正解:13", FocusTarget::AnswerBox},
                      VerdictCase{"3-7*1+2", true, "不正解:-2", FocusTarget::AnswerBox},
                      VerdictCase{"7/3*2+1", true, kMsgRemainder, FocusTarget::Unchanged},
                      VerdictCase{"7+2+3-1)", true, kMsgUnbalancedParens, FocusTarget::Unchanged},
                      VerdictCase{"7+3*(2-1)+", true, kMsgBadExpression, FocusTarget::Unchanged},
                      VerdictCase{"(7+3)*(2-1)a", true, "不正解:0", FocusTarget::AnswerBox},
                      VerdictCase{"(7+3)*(2-1)2.5x", true, "不正解:2.5", FocusTarget::AnswerBox},
                      VerdictCase{"(7+3)*(2-1)10x", true, kVerdictCorrect,
                                  FocusTarget::NextButton}));

TEST(CheckAnswerTest, CountsCorrectChecksOnlyWhileCounting) {
  PuzzleState state = WithQuestion("7231");
  for (int n = 0; n < 3; ++n) CheckAnswer(state, "(7-2)*(3-1)", true);
  EXPECT_EQ(state.OK_CNT, 3);  // the same unchanged answer counts every time
  CheckAnswer(state, "(7-2)*(3-1)", false);
  CheckAnswer(state, "7+3*2/1", true);
  CheckAnswer(state, "7/3*2+1", true);
  CheckAnswer(state, "", true);
  EXPECT_EQ(state.OK_CNT, 3);
}

}  // namespace
}  // namespace zunoria
