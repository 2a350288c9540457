// The hint's one step: the operation the game carries out first, and only that.
#include "game/hint.h"

#include <gtest/gtest.h>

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

// Over every question: the hint opens the answer that 解答例 shows first, with two of the
// question's digits, and stays silent only where there is no answer.
TEST(HintTest, FirstStepOfTheSimplestAnswerForEveryQuestion) {
  for (char a = '1'; a <= '9'; ++a) {
    for (char b = a + 1; b <= '9'; ++b) {
      for (char c = b + 1; c <= '9'; ++c) {
        for (char d = c + 1; d <= '9'; ++d) {
          const std::string digits{a, b, c, d};
          const PuzzleState state = WithQuestion(digits);
          const std::vector<std::string> answers = FindAnswers(state);
          const std::string step = HintStep(state);
          if (answers.empty()) {
            EXPECT_EQ(step, "") << digits;
            EXPECT_EQ(SimplestAnswer(state), "") << digits;
            continue;
          }
          EXPECT_EQ(SimplestAnswer(state), answers.front()) << digits;
          EXPECT_EQ(step, FirstStep(answers.front())) << digits;
          ASSERT_EQ(step.size(), 3u) << digits << ": " << step;
          EXPECT_NE(digits.find(step[0]), std::string::npos) << digits << ": " << step;
          EXPECT_NE(digits.find(step[2]), std::string::npos) << digits << ": " << step;
          EXPECT_NE(step[0], step[2]) << digits << ": " << step;
          EXPECT_NE(std::string_view("+-*/").find(step[1]), std::string_view::npos) << step;
          EXPECT_NE(answers.front().find(step), std::string::npos) << digits << ": " << step;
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

// For every answer to every question, the step is the first one the game's rules carry out.
TEST(HintTest, FirstStepIsTheFirstOperationOfTheRules) {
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
          }
        }
      }
    }
  }
}

TEST(HintTest, KnownQuestions) {
  EXPECT_EQ(HintStep(WithQuestion("7231")), "2*7");  // from 2*7-1-3
  EXPECT_EQ(HintStep(WithQuestion("3478")), "");
  EXPECT_EQ(HintStep(PuzzleState{}), "");
}

}  // namespace
}  // namespace zunoria
