#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/puzzle_state.h"

namespace zunoria {
namespace {

// The game's deal, from the clock, and a seeded one: the same rule for both.
class NewQuestionTest : public ::testing::TestWithParam<bool> {
 protected:
  QuestionDealer dealer = GetParam() ? QuestionDealer(20261220) : QuestionDealer();
};

TEST_P(NewQuestionTest, EveryQuestionIsFourDifferentDigitsOneToNine) {
  PuzzleState state;
  std::set<std::string> seen;
  std::array<int, 10> counts{};
  for (int n = 0; n < 20000; ++n) {
    const std::string question = NewQuestion(state, dealer);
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

TEST_P(NewQuestionTest, QuestionsDealtBackToBackStillDiffer) {
  PuzzleState state;
  std::set<std::string> seen;
  for (int n = 0; n < 50; ++n) seen.insert(NewQuestion(state, dealer));
  EXPECT_GT(seen.size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(Deals, NewQuestionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Seeded" : "FromTheClock";
                         });

std::vector<std::string> Deal(QuestionDealer dealer, int count) {
  PuzzleState state;
  std::vector<std::string> questions;
  for (int n = 0; n < count; ++n) questions.push_back(NewQuestion(state, dealer));
  return questions;
}

TEST(QuestionDealerTest, OneSeedDealsTheSameQuestionsAgain) {
  EXPECT_EQ(Deal(QuestionDealer(7), 200), Deal(QuestionDealer(7), 200));
  EXPECT_NE(Deal(QuestionDealer(7), 200), Deal(QuestionDealer(8), 200));
  // The seed's upper half counts too.
  EXPECT_NE(Deal(QuestionDealer(7), 200), Deal(QuestionDealer(7 + (1ULL << 32)), 200));
}

TEST(QuestionDealerTest, TheClockDealsOtherQuestionsEachTime) {
  EXPECT_NE(Deal(QuestionDealer(), 200), Deal(QuestionDealer(), 200));
}

// A question chosen elsewhere is a new one to solve, its digits in the order given.
TEST(PoseQuestionTest, PutsTheDigitsInOrderAsANewQuestion) {
  PuzzleState state;
  state.SOLVED = true;
  EXPECT_EQ(PoseQuestion(state, "9135"), "9135");
  EXPECT_EQ(state.DIGIT, (std::array<std::string, kDigitCount>{"9", "1", "3", "5"}));
  EXPECT_FALSE(state.SOLVED);
}

}  // namespace
}  // namespace zunoria
