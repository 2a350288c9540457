/*
 * Plays a DailyRound through with made-up clock readings in milliseconds, so no test waits. Solved
 * stops the time of the current question and Advance moves to the next, whose time starts at the
 * reading passed in; a day is completed when all five were solved.
 */
#include "game/daily_round.h"

#include <gtest/gtest.h>

namespace zunoria {
namespace {

using namespace std::chrono;

constexpr year_month_day kDay = year{2026} / December / 20;

TEST(DailyRoundTest, PlaysTheDaysFiveInOrderWithTheTimeOfEach) {
  DailyRound round(kDay, false, 1000);
  EXPECT_EQ(round.Questions(), DailyFive(kDay));
  std::int64_t now = 1000;
  for (std::size_t k = 0; k < kDailyCount; ++k) {
    ASSERT_FALSE(round.Over());
    EXPECT_EQ(round.Index(), k);
    EXPECT_EQ(round.Digits(), DailyFive(kDay)[k]);
    // Question k takes 1.5 * (k + 1) seconds: 1.5, 3, 4.5, 6 and 7.5. Different lengths would
    // expose a time stored under the wrong index.
    now += 1500 * static_cast<std::int64_t>(k + 1);
    EXPECT_DOUBLE_EQ(round.SecondsOnCurrent(now), 1.5 * static_cast<double>(k + 1));
    round.Solved(now);
    // Time spent after the answer, before 次>, is not the question's.
    now += 7000;
    EXPECT_DOUBLE_EQ(round.SecondsOnCurrent(now), 1.5 * static_cast<double>(k + 1));
    round.Advance(now);
  }
  EXPECT_TRUE(round.Over());
  EXPECT_TRUE(round.Completed());
  for (std::size_t k = 0; k < kDailyCount; ++k) {
    EXPECT_DOUBLE_EQ(*round.Seconds(k), 1.5 * static_cast<double>(k + 1));
  }
  round.Advance(now);  // nothing past the end
  EXPECT_EQ(round.Index(), kDailyCount);
}

TEST(DailyRoundTest, ASecondCorrectAnswerKeepsTheFirstTime) {
  DailyRound round(kDay, true, 0);
  EXPECT_TRUE(round.Practice());
  round.Solved(2000);
  round.Solved(9000);
  EXPECT_DOUBLE_EQ(*round.Seconds(0), 2.0);
}

TEST(DailyRoundTest, AQuestionPassedOverIsMissedAndTheDayNotCompleted) {
  DailyRound round(kDay, false, 0);
  round.Solved(1000);
  round.Advance(1000);
  round.Advance(5000);  // the second passed over with 次>
  // The third question starts at 5000, so its time is still zero.
  EXPECT_DOUBLE_EQ(round.SecondsOnCurrent(5000), 0.0);
  // Solving the other three leaves the second as the only reason the day is not completed.
  for (int k = 2; k < 5; ++k) {
    round.Solved(6000);
    round.Advance(6000);
  }
  EXPECT_TRUE(round.Over());
  EXPECT_FALSE(round.Seconds(1).has_value());
  EXPECT_TRUE(round.Seconds(4).has_value());
  EXPECT_FALSE(round.Completed());
}

}  // namespace
}  // namespace zunoria
