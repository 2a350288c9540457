// The hint's one step: the operation the game carries out first, and only that.
#include "game/hint.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/solver.h"
#include "tests/game/reference_evaluator.h"
#include "tests/game/test_support.h"

namespace zunoria {
namespace {

using testing::WithQuestion;

struct StepCase {
  const char* name;
  const char* answer;
  const char* step;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.answer; }

class FirstStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FirstStepTest, AsTheGameWorksItOut) {
  EXPECT_EQ(FirstStep(GetParam().answer), GetParam().step) << GetParam().answer;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FirstStepTest,
    ::testing::Values(StepCase{"product_before_the_sums", "7*2-3-1", "7*2"},
                      StepCase{"sums_from_the_left", "1+2+3+4", "1+2"},
                      StepCase{"later_product_before_earlier_sum", "1+2*3+4", "2*3"},
                      StepCase{"products_from_the_left", "8/2*3-2", "8/2"},
                      StepCase{"group_before_the_product_on_its_left", "2*3+(4-1)", "4-1"},
                      StepCase{"group_before_what_stands_left_of_it", "2-(1-3)*4", "1-3"},
                      StepCase{"left_group_of_two", "(3-1)*(7-2)", "3-1"},
                      StepCase{"inner_group_first", "(2*(3+4)-4)/1", "3+4"},
                      StepCase{"product_first_inside_the_group", "(9-2*3)+7", "2*3"},
                      StepCase{"group_without_an_operation_skipped", "((7))+3*(2-1)", "2-1"},
                      StepCase{"numbers_of_two_digits", "12-2", "12-2"},
                      StepCase{"no_operation", "(7)", ""}, StepCase{"nothing", "", ""}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// Over every question: the ladder climbs the steps of the answer that 解答例 shows first,
// never begins with a step by a factor worth 1, gives each step's value on the next rung and
// ends with that whole answer, which the game judges 正解.
TEST(HintTest, LadderForEveryQuestion) {
  for (char a = '1'; a <= '9'; ++a) {
    for (char b = a + 1; b <= '9'; ++b) {
      for (char c = b + 1; c <= '9'; ++c) {
        for (char d = c + 1; d <= '9'; ++d) {
          const std::string digits{a, b, c, d};
          PuzzleState state = WithQuestion(digits);
          const std::vector<Answer> answers = FindAnswerClasses(state);
          const std::vector<std::string> ladder = HintLadder(state);
          const std::string step = HintStep(state);
          if (answers.empty()) {
            EXPECT_TRUE(ladder.empty()) << digits;
            EXPECT_EQ(step, "") << digits;
            EXPECT_EQ(SimplestAnswer(state), "") << digits;
            continue;
          }
          const Answer& first = answers.front();
          EXPECT_EQ(SimplestAnswer(state), first.text) << digits;
          const std::vector<Step> steps = Steps(first.text.substr(0, first.restLength));
          ASSERT_FALSE(steps.empty()) << digits;
          ASSERT_EQ(ladder.size(), steps.size() + 1) << digits;
          EXPECT_EQ(steps.back().value, 10) << digits;

          // The first step works on two of the question's digits, and neither is a factor
          // worth 1.
          EXPECT_EQ(step, StepText(steps.front())) << digits;
          EXPECT_EQ(ladder.front(), "まず " + step + " を計算してみましょう") << digits;
          ASSERT_EQ(step.size(), 3u) << digits << ": " << step;
          EXPECT_NE(digits.find(step[0]), std::string::npos) << digits << ": " << step;
          EXPECT_NE(digits.find(step[2]), std::string::npos) << digits << ": " << step;
          EXPECT_NE(step[0], step[2]) << digits << ": " << step;
          if (step[1] == '*' || step[1] == '/') {
            EXPECT_NE(steps.front().right, 1) << digits << ": " << step;
            EXPECT_NE(steps.front().left, 1) << digits << ": " << step;
          }

          for (std::size_t k = 1; k < ladder.size(); ++k) {
            const std::string done =
                StepText(steps[k - 1]) + " = " + std::to_string(steps[k - 1].value) + "。";
            EXPECT_EQ(ladder[k].substr(0, done.size()), done) << digits << " rung " << k;
          }
          const std::string whole = "答えのひとつ: ";
          const std::string& last = ladder.back();
          ASSERT_NE(last.find(whole), std::string::npos) << digits << ": " << last;
          const std::string shown = last.substr(last.find(whole) + whole.size());
          EXPECT_EQ(shown, first.text) << digits;
          EXPECT_EQ(CheckAnswer(state, shown, false).verdict, kVerdictCorrect) << digits;
        }
      }
    }
  }
}

// The operations the rules carry out, for as long as it lives.
struct FoldLog {
  FoldLog() { reference::foldLog = &folds; }
  ~FoldLog() { reference::foldLog = nullptr; }
  std::vector<std::string> folds;
};

// For every answer to every question, the first step is the first operation the game's rules
// carry out, and the steps are all of them, in their order, with the values the rules reach.
TEST(HintTest, StepsAreTheOperationsOfTheRules) {
  FoldLog log;
  std::vector<std::string>& folds = log.folds;
  for (char a = '1'; a <= '9'; ++a) {
    for (char b = a + 1; b <= '9'; ++b) {
      for (char c = b + 1; c <= '9'; ++c) {
        for (char d = c + 1; d <= '9'; ++d) {
          const PuzzleState state = WithQuestion(std::string{a, b, c, d});
          for (const std::string& answer : FindAnswers(state)) {
            folds.clear();
            PuzzleState scratch = state;
            EXPECT_EQ(reference::Evaluate(scratch, answer), "10") << answer;
            ASSERT_FALSE(folds.empty()) << answer;
            EXPECT_EQ(FirstStep(answer), folds.front()) << answer;
            std::vector<std::string> steps;
            for (const Step& step : Steps(answer)) {
              steps.push_back(std::to_string(step.left) + step.op + std::to_string(step.right));
            }
            EXPECT_EQ(steps, folds) << answer;
          }
        }
      }
    }
  }
}

TEST(HintTest, StepsOfWhatTheGameCannotWorkOut) {
  for (const char* text :
       {"", "7", "(7)", "7+", "+7", "(7+3", "7+3)", "7/0+3", "7/2+3", "99999999999999999999"}) {
    EXPECT_TRUE(Steps(text).empty()) << text;
  }
  EXPECT_EQ(StepText({2, '-', 4, -2}), "2-4");
  EXPECT_EQ(StepText({-2, '*', -5, 10}), "(-2)*(-5)");
}

TEST(HintTest, KnownQuestions) {
  EXPECT_EQ(HintStep(WithQuestion("7231")), "2*7");  // from 2*7-1-3
  EXPECT_EQ(HintStep(WithQuestion("1468")), "6+8");  // from 6+8-4*1, not 1*6
  EXPECT_EQ(HintStep(WithQuestion("3478")), "");
  EXPECT_EQ(HintStep(PuzzleState{}), "");
}

// One rung more for each ヒント on the same question, the last one kept, and the first again
// for a new question.
TEST(HintTest, ClimbOneRungAtATime) {
  HintClimb climb;
  const PuzzleState q1468 = WithQuestion("1468");
  const std::vector<std::string> expected = {
      "まず 6+8 を計算してみましょう",
      "6+8 = 14。つぎに 14-4 を計算してみましょう",
      "14-4 = 10。答えのひとつ: 6+8-4*1",
      "14-4 = 10。答えのひとつ: 6+8-4*1",
  };
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const HintClimb::Rung rung = climb.Next(q1468);
    EXPECT_EQ(rung.text, expected[k]) << k;
    EXPECT_EQ(rung.index, std::min<std::size_t>(k + 1, 3)) << k;
    EXPECT_EQ(rung.count, 3u);
  }
  climb.Restart();
  EXPECT_EQ(climb.Next(q1468).index, 1u);
  EXPECT_EQ(climb.Next(q1468).index, 2u);
  // Other digits are another question, even without a restart.
  const HintClimb::Rung other = climb.Next(WithQuestion("7231"));
  EXPECT_EQ(other.index, 1u);
  EXPECT_EQ(other.text, "まず 2*7 を計算してみましょう");
  const HintClimb::Rung none = climb.Next(WithQuestion("3478"));
  EXPECT_EQ(none.text, "");
  EXPECT_EQ(none.count, 0u);
}

}  // namespace
}  // namespace zunoria
