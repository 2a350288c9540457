/*
 * Checks that ChosenQuestionPlay deals the given question exactly once, first through GameModel,
 * which then returns to the dealer, and then by calling Next directly.
 */
#include "game/chosen_question_play.h"

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/mode_names.h"
#include "game/puzzle_state.h"

namespace zunoria {
namespace {

// The question chosen once, under the records' name of its own; then free play deals again.
TEST(ChosenQuestionPlayTest, ThatQuestionOnceThenFreePlay) {
  GameModel model(QuestionDealer(3));
  ASSERT_TRUE(model.Start(std::make_unique<ChosenQuestionPlay>("5689")));
  model.Deal();
  const PuzzleState& state = model.State();
  EXPECT_EQ(state.DIGIT[0] + state.DIGIT[1] + state.DIGIT[2] + state.DIGIT[3], "5689");
  EXPECT_FALSE(model.FromDealer());
  EXPECT_FALSE(state.SOLVED);
  // Either is accepted after the deal: the finished play still current, or free play already back
  // in its place.
  EXPECT_TRUE(model.Current().Over() || &model.Current() == &model.Free());
  model.Deal();
  EXPECT_TRUE(model.FromDealer());
}

TEST(ChosenQuestionPlayTest, RecordedUnderItsOwnMode) {
  ChosenQuestionPlay play("3478");
  QuestionDealer dealer(1);
  PuzzleState state;
  const std::optional<Dealt> dealt = play.Next(state, dealer);
  ASSERT_TRUE(dealt);
  EXPECT_EQ(dealt->digits, "3478");
  EXPECT_EQ(dealt->mode, mode::kChosen);
  EXPECT_NE(mode::kChosen, mode::kNormal);
  EXPECT_FALSE(dealt->fromDealer);
  EXPECT_TRUE(play.Over());
  // An empty result is how the play says it has nothing left to deal.
  EXPECT_FALSE(play.Next(state, dealer));
}

}  // namespace
}  // namespace zunoria
