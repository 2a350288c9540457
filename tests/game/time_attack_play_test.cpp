#include "game/time_attack_play.h"

#include <gtest/gtest.h>

#include "game/answer_check.h"
#include "game/mode_names.h"
#include "game/puzzle_state.h"
#include "info/game_facts.h"

namespace zunoria {
namespace {

struct MenuCase {
  std::string_view item;
  bool during;      // may be chosen while the attack runs
  bool afterwards;  // and for the rest of the run
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.item; }

class TimeAttackMenuTest : public ::testing::TestWithParam<MenuCase> {};

// Nothing stands in front of the clock or takes the window; one attack a run.
TEST_P(TimeAttackMenuTest, ItemAllowed) {
  const MenuCase c = GetParam();
  const TimeAttackPlay play;
  EXPECT_EQ(play.Allows(c.item), c.during);
  EXPECT_EQ(play.AllowsAfterwards(c.item), c.afterwards);
}

INSTANTIATE_TEST_SUITE_P(
    Items, TimeAttackMenuTest,
    ::testing::Values(MenuCase{"mTimeA", false, false}, MenuCase{"tac", true, true},
                      MenuCase{"mStats", true, true}, MenuCase{"mMap", false, true},
                      MenuCase{"mHint", false, true}, MenuCase{"mAnswer", false, true},
                      MenuCase{"mNext", true, true}, MenuCase{"mDaily", false, true},
                      MenuCase{"mDailyResult", false, true}, MenuCase{"mDeal", true, true},
                      MenuCase{"mOwn", false, true}, MenuCase{"mSize", true, true},
                      MenuCase{"mHelp", false, true}, MenuCase{"mver", true, true},
                      MenuCase{"mend", true, true}),
    [](const auto& info) { return std::string(info.param.item); });

// From the lead-in to the result: checks count, 次> deals from the dealer as the attack's, it
// never yields, and it is over with the tick that shows the result.
TEST(TimeAttackPlayTest, CountsUntilItsLastTick) {
  TimeAttackPlay play;
  QuestionDealer dealer(3);
  PuzzleState state;
  const std::optional<TimeAttackStep> begin = play.Begin(state);
  ASSERT_TRUE(begin);
  EXPECT_TRUE(begin->startTimer);
  EXPECT_EQ(state.TA, facts::kAttackLeadInSeconds + facts::kAttackSeconds);
  EXPECT_FALSE(play.Yields());
  const std::optional<Dealt> dealt = play.Next(state, dealer);
  ASSERT_TRUE(dealt);
  EXPECT_EQ(dealt->mode, mode::kTimeAttack);
  EXPECT_TRUE(dealt->fromDealer);
  int ticks = 0;
  while (!play.Over()) {
    EXPECT_TRUE(play.Counts(state));
    const std::optional<TimeAttackStep> step = play.Tick(state, dealer);
    ASSERT_TRUE(step);
    ++ticks;
    EXPECT_EQ(step->stopTimer, play.Over());
    ASSERT_LE(ticks, facts::kAttackLeadInSeconds + facts::kAttackSeconds);
  }
  EXPECT_EQ(ticks, facts::kAttackLeadInSeconds + facts::kAttackSeconds);
  EXPECT_FALSE(play.Counts(state));
}

}  // namespace
}  // namespace zunoria
