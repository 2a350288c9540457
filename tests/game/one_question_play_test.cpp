#include "game/one_question_play.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "game/game_model.h"
#include "game/mode_names.h"
#include "game/puzzle_state.h"
#include "info/game_facts.h"

namespace zunoria {
namespace {

struct OneQuestionCase {
  const char* name;
  const char* digits;
  std::string_view mode;
};

class OneQuestionPlayTest : public ::testing::TestWithParam<OneQuestionCase> {};

// The digits once, in the order given, under the records' name the way was started with; then
// it is over and leaves the next question to free play.
TEST_P(OneQuestionPlayTest, ThatQuestionOnce) {
  const std::string digits = GetParam().digits;
  OneQuestionPlay play(digits, GetParam().mode);
  QuestionDealer dealer(1);
  PuzzleState state;
  state.SOLVED = true;
  EXPECT_FALSE(play.Over());
  const std::optional<Dealt> dealt = play.Next(state, dealer);
  ASSERT_TRUE(dealt);
  EXPECT_EQ(dealt->digits, digits);
  EXPECT_EQ(state.DIGIT[0] + state.DIGIT[1] + state.DIGIT[2] + state.DIGIT[3], digits);
  EXPECT_FALSE(state.SOLVED);
  EXPECT_EQ(dealt->mode, GetParam().mode);
  EXPECT_FALSE(dealt->fromDealer);
  EXPECT_TRUE(play.Over());
  EXPECT_FALSE(play.Next(state, dealer));
  EXPECT_EQ(state.DIGIT[0] + state.DIGIT[1] + state.DIGIT[2] + state.DIGIT[3], digits);
  for (const facts::MenuEntry& item : facts::kMenu) EXPECT_TRUE(play.Allows(item.name));
}

// Started in the game model: that question, then free play's dealer deals the next.
TEST_P(OneQuestionPlayTest, ThenFreePlay) {
  GameModel model(QuestionDealer(3));
  ASSERT_TRUE(model.Start(std::make_unique<OneQuestionPlay>(GetParam().digits, GetParam().mode)));
  model.Deal();
  const PuzzleState& state = model.State();
  EXPECT_EQ(state.DIGIT[0] + state.DIGIT[1] + state.DIGIT[2] + state.DIGIT[3], GetParam().digits);
  EXPECT_FALSE(model.FromDealer());
  EXPECT_FALSE(state.SOLVED);
  EXPECT_TRUE(model.Current().Over() || &model.Current() == &model.Free());
  model.Deal();
  EXPECT_TRUE(model.FromDealer());
}

// A question chosen from 問題一覧 must not be counted among the ones free play dealt.
TEST(OneQuestionPlayModes, ChosenIsNotNormal) { EXPECT_NE(mode::kChosen, mode::kNormal); }

INSTANTIATE_TEST_SUITE_P(
    Ways, OneQuestionPlayTest,
    ::testing::Values(OneQuestionCase{"own_3719", "3719", mode::kNormal},
                      OneQuestionCase{"own_9876", "9876", mode::kNormal},
                      OneQuestionCase{"own_1234", "1234", mode::kNormal},
                      OneQuestionCase{"own_3478", "3478", mode::kNormal},
                      OneQuestionCase{"own_with_zero_0815", "0815", mode::kNormal},
                      OneQuestionCase{"own_repeat_1123", "1123", mode::kNormal},
                      OneQuestionCase{"own_all_zero_0000", "0000", mode::kNormal},
                      OneQuestionCase{"chosen_3478", "3478", mode::kChosen},
                      OneQuestionCase{"chosen_5689", "5689", mode::kChosen}),
    [](const ::testing::TestParamInfo<OneQuestionCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace zunoria
