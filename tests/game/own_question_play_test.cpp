#include "game/own_question_play.h"

#include <gtest/gtest.h>

#include "game/mode_names.h"
#include "game/puzzle_state.h"
#include "info/game_facts.h"

namespace zunoria {
namespace {

class OwnQuestionPlayTest : public ::testing::TestWithParam<const char*> {};

// The player's digits once, in the order typed, as normal play records them; then it is over and
// leaves the next question to free play.
TEST_P(OwnQuestionPlayTest, ThatQuestionOnce) {
  const std::string digits = GetParam();
  OwnQuestionPlay play(digits);
  QuestionDealer dealer(1);
  PuzzleState state;
  state.SOLVED = true;
  EXPECT_FALSE(play.Over());
  const std::optional<Dealt> dealt = play.Next(state, dealer);
  ASSERT_TRUE(dealt);
  EXPECT_EQ(dealt->digits, digits);
  EXPECT_EQ(state.DIGIT[0] + state.DIGIT[1] + state.DIGIT[2] + state.DIGIT[3], digits);
  EXPECT_FALSE(state.SOLVED);
  EXPECT_EQ(dealt->mode, mode::kNormal);
  EXPECT_FALSE(dealt->fromDealer);
  EXPECT_TRUE(play.Over());
  EXPECT_FALSE(play.Next(state, dealer));
  EXPECT_EQ(state.DIGIT[0] + state.DIGIT[1] + state.DIGIT[2] + state.DIGIT[3], digits);
  for (const facts::MenuEntry& item : facts::kMenu) EXPECT_TRUE(play.Allows(item.name));
}

INSTANTIATE_TEST_SUITE_P(Typed, OwnQuestionPlayTest,
                         ::testing::Values("3719", "9876", "1234", "3478", "0815", "1123", "0000"));

}  // namespace
}  // namespace zunoria
