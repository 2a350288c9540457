#include <gtest/gtest.h>

#include <set>

#include "game/puzzle_state.h"

namespace zunoria {
namespace {

TEST(NewQuestionTest, EveryQuestionIsFourDifferentDigitsOneToNine) {
  PuzzleState state;
  std::set<std::string> seen;
  std::array<int, 10> counts{};
  for (int n = 0; n < 20000; ++n) {
    const std::string question = NewQuestion(state);
    ASSERT_EQ(question.size(), 4u) << question;
    for (std::size_t k = 0; k < 4; ++k) {
      ASSERT_EQ(state.DIGIT[k].size(), 1u);
      ASSERT_EQ(question[k], state.DIGIT[k][0]);
      ASSERT_GE(question[k], '1') << question;
      ASSERT_LE(question[k], '9') << question;
      ++counts[question[k] - '0'];
      for (std::size_t j = 0; j < k; ++j) ASSERT_NE(question[j], question[k]) << question;
    }
    seen.insert(question);
  }
  EXPECT_EQ(counts[0], 0);
  // 3024 ordered questions exist; 20000 draws that reach few of them mean a broken generator.
  EXPECT_GT(seen.size(), 2500u);
  for (int d = 1; d <= 9; ++d) EXPECT_GT(counts[d], 20000 * 4 / 9 * 8 / 10) << d;
}

TEST(NewQuestionTest, QuestionsDealtBackToBackStillDiffer) {
  PuzzleState state;
  std::set<std::string> seen;
  for (int n = 0; n < 50; ++n) seen.insert(NewQuestion(state));
  EXPECT_GT(seen.size(), 40u);
}

}  // namespace
}  // namespace zunoria
