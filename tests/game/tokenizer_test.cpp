/*
 * Checks how an answer is cut into tokens and then judged against the dealt digits and for its
 * parentheses. SplitTokens fills TOKEN and TOKEN_CNT in a PuzzleState, and CheckDigits and
 * CheckParens work from that same state, so the tests split before they check. Results come back
 * through ERR_MSG, where an empty string means nothing was wrong. Most inputs sit in tables of
 * cases run through parameterized tests.
 */
#include <gtest/gtest.h>

#include "game/puzzle_state.h"
#include "tests/game/test_support.h"

namespace zunoria {
namespace {

using testing::LiveTokens;
using testing::WithQuestion;

// An answer ending in an operator leaves an empty last slot, which counts as live: it shows as a
// trailing comma in tokens and adds one to count.
struct SplitCase {
  const char* answer;
  const char* tokens;  // live slots joined with commas
  int count;
};

class SplitTokensTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTokensTest, CutsAtEveryOperator) {
  PuzzleState state;
  SplitTokens(state, GetParam().answer);
  EXPECT_EQ(LiveTokens(state), GetParam().tokens);
  EXPECT_EQ(state.TOKEN_CNT, GetParam().count);
  EXPECT_EQ(state.ERR_MSG, "");
  for (int i = GetParam().count; i < 100; ++i) EXPECT_EQ(state.TOKEN[i], "") << i;
}

// (7-2)*(3-1) has 11 visible tokens, and the closing parenthesis at its end adds an empty one,
// giving 12. Neighbouring operators, as in 1++2, get no empty slot between them, while an empty
// answer still takes one slot.
INSTANTIATE_TEST_SUITE_P(Examples, SplitTokensTest,
                         ::testing::Values(SplitCase{"(7-2)*(3-1)", "(,7,-,2,),*,(,3,-,1,),", 12},
                                           SplitCase{"7+3", "7,+,3", 3},
                                           SplitCase{"1++2", "1,+,+,2", 4}, SplitCase{"", "", 1},
                                           SplitCase{"abc", "abc", 1},
                                           SplitCase{"7+x1.5", "7,+,x1.5", 3},
                                           SplitCase{"答え(7)", "答え,(,7,),", 5}));

TEST(SplitTokensTest, NothingOfALongerEarlierAnswerSurvives) {
  PuzzleState state;
  SplitTokens(state, "(7-2)*(3-1)+9+9+9");
  SplitTokens(state, "7+");
  EXPECT_EQ(LiveTokens(state), "7,+,");
  // Slot 2 is the live but empty one after the plus; the longer answer had filled it and the slots
  // up to 16.
  for (int i = 2; i < 100; ++i) EXPECT_EQ(state.TOKEN[i], "") << i;
}

TEST(SplitTokensTest, AnswerNeedingMoreThanTheTableIsRefused) {
  PuzzleState state;
  std::string fits(99, '(');  // 99 operator slots and the empty trailing one
  SplitTokens(state, fits);
  EXPECT_EQ(state.TOKEN_CNT, 100);
  EXPECT_EQ(state.ERR_MSG, "");

  SplitTokens(state, fits + "(");  // the trailing slot would be slot 100
  EXPECT_EQ(state.ERR_MSG, kMsgBadExpression);
  // Even a refused answer must leave a count that stays inside the table.
  EXPECT_LE(state.TOKEN_CNT, 100);
}

struct ValidationCase {
  const char* question;
  const char* answer;
  std::string_view digitsMessage;  // after CheckDigits
  std::string_view parensMessage;  // after CheckParens
};

class ValidationTest : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(ValidationTest, DigitsAndParens) {
  const auto& c = GetParam();
  PuzzleState state = WithQuestion(c.question);
  SplitTokens(state, c.answer);
  CheckDigits(state);
  EXPECT_EQ(state.ERR_MSG, c.digitsMessage);
  // Planted so that a passing CheckParens has to clear the message itself, whereas CheckDigits
  // leaves it alone on success.
  state.ERR_MSG = "stale";
  CheckParens(state);
  EXPECT_EQ(state.ERR_MSG, c.parensMessage);
}

constexpr std::string_view kOk = "";

// Digits are matched as whole tokens in whatever order, so 72 or 07 fails for 7231, while the
// letter x is ignored. Parentheses are compared by number and not by order, which is why )7+2+3-1(
// passes.
INSTANTIATE_TEST_SUITE_P(
    Answers, ValidationTest,
    ::testing::Values(ValidationCase{"7231", "7+2+3-1", kOk, kOk},
                      ValidationCase{"7231", "1-3+2+7", kOk, kOk},
                      ValidationCase{"7231", "72+3-1", kMsgWrongDigits, kOk},
                      ValidationCase{"7231", "7+2+3+3", kMsgWrongDigits, kOk},
                      ValidationCase{"7231", "7+2+3+1+1", kMsgWrongDigits, kOk},
                      ValidationCase{"7231", "07+2*3-1", kMsgWrongDigits, kOk},
                      ValidationCase{"7231", "7.0+2*3-1", kMsgWrongDigits, kOk},
                      ValidationCase{"7231", "7+2+3-1)", kOk, kMsgUnbalancedParens},
                      ValidationCase{"7231", ")7+2+3-1(", kOk, kOk},
                      ValidationCase{"7231", "7+2+3+1+x", kOk, kOk},
                      ValidationCase{"7231", "", kMsgWrongDigits, kOk},
                      ValidationCase{"1234", "((1+2)+3+4", kOk, kMsgUnbalancedParens},
                      // A repeated digit is written as often as it is dealt, no more, no less.
                      ValidationCase{"1123", "(1+1+3)*2", kOk, kOk},
                      ValidationCase{"1123", "(1+3+3)*2", kMsgWrongDigits, kOk},
                      ValidationCase{"1123", "(1+2+3)*2", kMsgWrongDigits, kOk},
                      ValidationCase{"1123", "1+1+1+2+3", kMsgWrongDigits, kOk},
                      ValidationCase{"2020", "0+2+0+2", kOk, kOk},
                      ValidationCase{"2020", "2+2+0+0+0", kMsgWrongDigits, kOk},
                      ValidationCase{"2020", "20+20", kMsgWrongDigits, kOk},
                      ValidationCase{"0815", "5+8+1+0", kOk, kOk},
                      ValidationCase{"0815", "5+8+1+00", kMsgWrongDigits, kOk},
                      ValidationCase{"0815", "5+8+1+1", kMsgWrongDigits, kOk},
                      ValidationCase{"7777", "7+7+7+7", kOk, kOk},
                      ValidationCase{"7777", "7+7+7", kMsgWrongDigits, kOk}));

TEST(CheckDigitsTest, LeavesAnEarlierMessageAloneOnSuccess) {
  PuzzleState state = WithQuestion("7231");
  SplitTokens(state, "7+2+3-1");
  state.ERR_MSG = "earlier";
  CheckDigits(state);
  EXPECT_EQ(state.ERR_MSG, "earlier");
}

}  // namespace
}  // namespace zunoria
