#include "game/level_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "game/puzzle_state.h"

namespace zunoria {
namespace {

constexpr int kDraws = 10000;

// How often each question, its digits in rising order, is dealt in kDraws draws.
std::map<std::string, int> Deal(const DealChoice& choice, std::uint64_t seed) {
  QuestionDealer dealer(seed);
  PuzzleState state;
  std::map<std::string, int> dealt;
  for (int draw = 0; draw < kDraws; ++draw) {
    std::string question = NewQuestionIn(state, dealer, choice);
    EXPECT_FALSE(state.SOLVED);
    std::sort(question.begin(), question.end());
    ++dealt[question];
  }
  return dealt;
}

std::map<std::string, int> QuestionsOfLevel(int level) {
  std::map<std::string, int> questions;
  for (const RatedQuestion& question : EveryQuestion()) {
    if (level == 0 || question.difficulty.level == level) questions[question.digits] = 0;
  }
  return questions;
}

class LevelDealTest : public ::testing::TestWithParam<int> {};

// Only that level, every question of it, each about as often as the others.
TEST_P(LevelDealTest, DealsEveryQuestionOfTheLevelAndNoOther) {
  const int level = GetParam();
  const std::map<std::string, int> dealt = Deal({level, false}, 2026 + level);
  const std::map<std::string, int> ofLevel = QuestionsOfLevel(level);
  ASSERT_EQ(dealt.size(), ofLevel.size());
  const double expected = static_cast<double>(kDraws) / static_cast<double>(ofLevel.size());
  for (const auto& [question, times] : dealt) {
    EXPECT_TRUE(ofLevel.contains(question)) << question << " is " << LevelName(level) << "?";
    // About 400 each, so a fifth either way is more than four standard deviations.
    EXPECT_GT(times, expected * 0.8) << question;
    EXPECT_LT(times, expected * 1.2) << question;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelDealTest, ::testing::Range(kEasiestLevel, kHardestLevel + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "level" + std::to_string(info.param);
                         });

TEST(LevelDealTest, EveryQuestionWithoutTheOneWithNoAnswer) {
  const std::map<std::string, int> dealt = Deal({0, true}, 7);
  EXPECT_EQ(dealt.size(), 125u);
  EXPECT_FALSE(dealt.contains("3478"));
  // Left in, it comes as often as any other.
  EXPECT_GT(Deal({0, false}, 7).at("3478"), 40);
}

// Every level is the game's own deal: the same seed deals the same questions.
TEST(LevelDealTest, EveryLevelIsTheUsualDeal) {
  QuestionDealer usual(99), chosen(99);
  PuzzleState a, b;
  for (int draw = 0; draw < 200; ++draw) {
    EXPECT_EQ(NewQuestionIn(b, chosen, DealChoice{}), NewQuestion(a, usual));
  }
}

TEST(LevelDealTest, AnUnknownLevelDealsEveryLevel) {
  QuestionDealer usual(5), chosen(5);
  PuzzleState a, b;
  for (int draw = 0; draw < 200; ++draw) {
    EXPECT_EQ(NewQuestionIn(b, chosen, {9, false}), NewQuestion(a, usual));
  }
}

TEST(LevelDealTest, TheClockDealsOnlyTheLevelToo) {
  QuestionDealer dealer;
  PuzzleState state;
  for (int draw = 0; draw < 300; ++draw) {
    NewQuestionIn(state, dealer, {3, false});
    ASSERT_EQ(QuestionLevel(state), 3);
  }
}

TEST(LevelDealTest, FitsTheChoice) {
  PuzzleState state;
  PoseQuestion(state, "3478");
  EXPECT_TRUE(Fits({}, state));
  EXPECT_FALSE(Fits({0, true}, state));
  EXPECT_FALSE(Fits({1, false}, state));
  PoseQuestion(state, "4321");
  EXPECT_TRUE(Fits({1, true}, state));
  EXPECT_FALSE(Fits({2, false}, state));
}

}  // namespace
}  // namespace zunoria
