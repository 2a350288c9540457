#include "game/free_play.h"

#include <gtest/gtest.h>

#include "game/mode_names.h"
#include "game/puzzle_state.h"
#include "info/game_facts.h"

namespace zunoria {
namespace {

struct FreeCase {
  const char* name;
  DealChoice choice;
};

void PrintTo(const FreeCase& c, std::ostream* os) { *os << c.name; }

class FreePlayTest : public ::testing::TestWithParam<FreeCase> {};

// Question after question from the dealer, in the dealer's order, each of 出題's choice, recorded
// as normal play; it never ends and greys nothing.
TEST_P(FreePlayTest, DealsTheChoiceForever) {
  const DealChoice choice = GetParam().choice;
  FreePlay play(choice);
  QuestionDealer dealer(5);
  QuestionDealer same(5);
  PuzzleState state;
  PuzzleState alone;
  for (int k = 0; k < 40; ++k) {
    const std::optional<Dealt> dealt = play.Next(state, dealer);
    ASSERT_TRUE(dealt);
    EXPECT_EQ(dealt->digits, NewQuestionIn(alone, same, choice));
    EXPECT_TRUE(Fits(choice, state));
    EXPECT_EQ(dealt->mode, mode::kNormal);
    EXPECT_TRUE(dealt->day.empty());
    EXPECT_TRUE(dealt->fromDealer);
    EXPECT_FALSE(state.SOLVED);
    state.SOLVED = true;  // the next question is a new one to solve
  }
  EXPECT_FALSE(play.Over());
  EXPECT_TRUE(play.Yields());
  for (const facts::MenuEntry& item : facts::kMenu) EXPECT_TRUE(play.Allows(item.name));
}

INSTANTIATE_TEST_SUITE_P(Choices, FreePlayTest,
                         ::testing::Values(FreeCase{"Every", {}},
                                           FreeCase{"LevelThree", {3, false}},
                                           FreeCase{"HardestWithAnAnswer", {kHardestLevel, true}},
                                           FreeCase{"EveryWithAnAnswer", {kEveryLevel, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A choice changed in the middle applies from the next question.
TEST(FreePlayChoiceTest, ChangedBetweenQuestions) {
  FreePlay play;
  QuestionDealer dealer(8);
  PuzzleState state;
  play.SetChoice({2, false});
  EXPECT_EQ(play.Choice(), (DealChoice{2, false}));
  for (int k = 0; k < 10; ++k) {
    play.Next(state, dealer);
    EXPECT_EQ(QuestionLevel(state), 2);
  }
}

}  // namespace
}  // namespace zunoria
