/*
 * Checks how CheckAnswer judges a typed answer: the verdict, whether one is shown, where the focus
 * goes and whether OK_CNT rises. The table-driven suites deal a fixed question with WithQuestion,
 * submit one answer and compare the outcome with the row. The plain tests at the end send several
 * answers to one PuzzleState, since the count depends on what that question has already been
 * given. CheckAnswer's last argument turns counting on.
 */
#include <gtest/gtest.h>

#include "game/puzzle_state.h"
#include "game/solver.h"
#include "tests/game/test_support.h"

namespace zunoria {
namespace {

using testing::WithQuestion;

struct VerdictCase {
  const char* answer;
  // False just for the empty answer; two spaces are already an answer and get a verdict.
  bool shown;
  std::string_view verdict;
  FocusTarget focus;
};

// Its rows run as Outcomes/CheckAnswerTest, so the plain tests below that reuse the name
// CheckAnswerTest form a separate suite.
class CheckAnswerTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(CheckAnswerTest, VerdictAndFocus) {
  const auto& c = GetParam();
  PuzzleState state = WithQuestion("7231");
  const CheckOutcome outcome = CheckAnswer(state, c.answer, false);
  EXPECT_EQ(outcome.shown, c.shown);
  EXPECT_EQ(outcome.verdict, c.verdict);
  EXPECT_EQ(outcome.focus, c.focus);
  // Holds for the correct row too, because the check was made with counting off.
  EXPECT_EQ(state.OK_CNT, 0);
}

// A wrong value is shown and sends the focus back to the answer box: 7+3*2/1 is 7+6=13, and
// 3-7*1+2 is -2. An answer that yields no value leaves the focus alone, as with 7/3, which has a
// remainder. An empty pair of parentheses is passed over, so 7+3+()2-1 is 11. The last three rows
// start with a whole expression worth 10, and what trails it still gets them refused.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CheckAnswerTest,
    ::testing::Values(
        VerdictCase{"", false, "", FocusTarget::Unchanged},
        VerdictCase{"  ", true, kMsgWrongDigits, FocusTarget::Unchanged},
        VerdictCase{"7+3*(2-1)", true, kVerdictCorrect, FocusTarget::NextButton},
        VerdictCase{"7+3*2/1", true, "不正解:13", FocusTarget::AnswerBox},
        VerdictCase{"3-7*1+2", true, "不正解:-2", FocusTarget::AnswerBox},
        VerdictCase{"7/3*2+1", true, kMsgRemainder, FocusTarget::Unchanged},
        VerdictCase{"7+2+3-1)", true, kMsgUnbalancedParens, FocusTarget::Unchanged},
        VerdictCase{"7+3*(2-1)+", true, kMsgBadExpression, FocusTarget::Unchanged},
        VerdictCase{"7+3+()2-1", true, "不正解:11", FocusTarget::AnswerBox},
        VerdictCase{"(7+3)*(2-1)a", true, kMsgBadExpression, FocusTarget::Unchanged},
        VerdictCase{"(7+3)*(2-1)2.5x", true, kMsgBadExpression, FocusTarget::Unchanged},
        VerdictCase{"(7+3)*(2-1)10x", true, kMsgBadExpression, FocusTarget::Unchanged}));

// A question of the player's own with a 0 or a repeat is judged by the same rules: each digit
// used as often as it is dealt, and a division by a 0 digit refused as any division by zero.
struct OwnQuestionCase {
  const char* question;
  const char* answer;
  std::string_view verdict;
};

class OwnQuestionCheckTest : public ::testing::TestWithParam<OwnQuestionCase> {};

TEST_P(OwnQuestionCheckTest, Verdict) {
  const auto& c = GetParam();
  PuzzleState state = WithQuestion(c.question);
  EXPECT_EQ(CheckAnswer(state, c.answer, false).verdict, c.verdict)
      << c.question << ": " << c.answer;
}

// Reaching 10 is not enough: 8+1+1 uses the 1 twice and leaves out 0 and 5, and 5*00 spends one 0
// more than 0915 has. A 0 may be divided, so 0/8+1+5 is 6, but it may not divide, even when worked
// out as in (2+2)/(0*0).
INSTANTIATE_TEST_SUITE_P(
    Answers, OwnQuestionCheckTest,
    ::testing::Values(OwnQuestionCase{"1123", "(1+1+3)*2", kVerdictCorrect},
                      OwnQuestionCase{"1123", "3*(2+1)+1", kVerdictCorrect},
                      OwnQuestionCase{"1123", "1+1+2+3", "不正解:7"},
                      OwnQuestionCase{"1123", "(1+3+3)*2", kMsgWrongDigits},
                      OwnQuestionCase{"1123", "(1+3)*2+2", kMsgWrongDigits},
                      OwnQuestionCase{"2020", "2*2+0+0", "不正解:4"},
                      OwnQuestionCase{"2020", "20/2", kMsgWrongDigits},
                      OwnQuestionCase{"2020", "2/0+2+0", kMsgBadExpression},
                      OwnQuestionCase{"2020", "(2+2)/(0*0)", kMsgBadExpression},
                      OwnQuestionCase{"0815", "8+1+5*0", "不正解:9"},
                      OwnQuestionCase{"0815", "8/0+1+5", kMsgBadExpression},
                      OwnQuestionCase{"0815", "0/8+1+5", "不正解:6"},
                      OwnQuestionCase{"0815", "8+1+1", kMsgWrongDigits},
                      OwnQuestionCase{"0915", "9+1+5*0", kVerdictCorrect},
                      OwnQuestionCase{"0915", "9+1+5*00", kMsgWrongDigits},
                      OwnQuestionCase{"5500", "5+5+0+0", kVerdictCorrect},
                      OwnQuestionCase{"0000", "0+0+0+0", "不正解:0"}),
    [](const ::testing::TestParamInfo<OwnQuestionCase>& info) {
      // GoogleTest wants unique names of letters, digits and underscores, so the answer's
      // operators cannot appear. The index tells apart rows that share a question: the first is
      // q1123_0.
      std::string name = "q";
      name.append(info.param.question).append("_").append(std::to_string(info.index));
      return name;
    });

// Answers that are not one expression, however near 10 what they hold may come: refused while a
// time attack counts, and nothing counted.
struct NotOneValueCase {
  const char* question;
  const char* answer;
};

class NotOneValueTest : public ::testing::TestWithParam<NotOneValueCase> {};

TEST_P(NotOneValueTest, RefusedAndNotCounted) {
  const auto& c = GetParam();
  PuzzleState state = WithQuestion(c.question);
  // Counting is on here, so an OK_CNT of 0 shows that the refusal itself kept the answer out.
  const CheckOutcome outcome = CheckAnswer(state, c.answer, true);
  EXPECT_TRUE(outcome.shown);
  EXPECT_EQ(outcome.verdict, kMsgBadExpression) << c.answer;
  EXPECT_EQ(outcome.focus, FocusTarget::Unchanged);
  EXPECT_EQ(state.OK_CNT, 0);
}

// Parts side by side are not multiplied, nor does the last one stand for the whole: (1+3)(2*5) is
// neither 40 nor 10. Letters in front are refused as well, though 3*(7-1)-8 alone is 10.
INSTANTIATE_TEST_SUITE_P(
    Answers, NotOneValueTest,
    ::testing::Values(NotOneValueCase{"2135", "(3-1)(2*5)"}, NotOneValueCase{"2135", "3(1)(2*5)"},
                      NotOneValueCase{"2135", "(1+3)(2*5)"}, NotOneValueCase{"2135", "(3*1)2*5"},
                      NotOneValueCase{"9873", "(9)(8)(7+3)"},
                      NotOneValueCase{"3478", "(3+4+7+8)10x"},
                      NotOneValueCase{"3718", "abc(3*(7-1))-8"},
                      NotOneValueCase{"2135", "2(1+3)+5"}, NotOneValueCase{"2135", "(1+3)2+5"},
                      NotOneValueCase{"7231", "(7+3)*(2-1)a"}));

// A correct answer to the question, found by the game's own solver; the seed deals questions
// with one soon enough.
std::string DealSolvable(PuzzleState& state, QuestionDealer& dealer) {
  // Ends only on a question the solver can answer, and leaves that question in state for the
  // returned answer to be checked against.
  for (;;) {
    NewQuestion(state, dealer);
    std::string answer = SimplestAnswer(state);
    if (!answer.empty()) return answer;
  }
}

TEST(CheckAnswerTest, AQuestionCountsOnceWhileCounting) {
  PuzzleState state = WithQuestion("7231");
  CheckAnswer(state, "(7-2)*(3-1)", false);
  EXPECT_EQ(state.OK_CNT, 0);  // not counting: nothing counts
  QuestionDealer dealer(21);
  std::string answer = DealSolvable(state, dealer);
  // Neither an empty nor a wrong answer uses up the question: the right one below still counts.
  CheckAnswer(state, "", true);
  CheckAnswer(state, "1+2", true);
  EXPECT_EQ(state.OK_CNT, 0);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(CheckAnswer(state, answer, true).verdict, kVerdictCorrect);
    EXPECT_EQ(state.OK_CNT, 1) << "check " << n + 1;  // still 正解, but once is all it counts
  }
  answer = DealSolvable(state, dealer);
  const CheckOutcome again = CheckAnswer(state, answer, true);
  EXPECT_EQ(again.verdict, kVerdictCorrect);
  EXPECT_EQ(again.focus, FocusTarget::NextButton);
  EXPECT_EQ(state.OK_CNT, 2);  // the next question counts again
  CheckAnswer(state, answer, true);
  EXPECT_EQ(state.OK_CNT, 2);
}

// Another way to write the answer is the same question solved again.
TEST(CheckAnswerTest, AnotherAnswerToASolvedQuestionAddsNothing) {
  // Three of these four are worth 10, as 5*2, 7+3*1 and 2*5, yet only the first adds to the count.
  PuzzleState state = WithQuestion("7231");
  CheckAnswer(state, "(7-2)*(3-1)", true);
  CheckAnswer(state, "7+3*(2-1)", true);
  CheckAnswer(state, "7+3+2-1", true);  // wrong, and no harm done either
  CheckAnswer(state, "2*(7-3+1)", true);
  EXPECT_EQ(state.OK_CNT, 1);
}

}  // namespace
}  // namespace zunoria
