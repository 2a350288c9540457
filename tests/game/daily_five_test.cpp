/*
 * Pins down the number made from a date, the bit mixer, the five questions of a day and the streak
 * of completed days. Fixed expected values catch a change in what a date deals, while a walk
 * through the whole of 2027 checks the level in each place and how widely the picks spread. The
 * streak is tested on its own, from a table of completed dates and a current day.
 */
#include "game/daily_five.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/difficulty.h"
#include "tests/game/test_support.h"

namespace zunoria {
namespace {

using namespace std::chrono;
using testing::WithQuestion;

TEST(DailyFiveTest, TheDateWrittenAsANumber) {
  // Year * 10000 + month * 100 + day, so 5 January keeps its zeros: 20270000 + 100 + 5.
  EXPECT_EQ(DateNumber(year{2026} / December / 20), 20261220u);
  EXPECT_EQ(DateNumber(year{2027} / January / 5), 20270105u);
}

// SplitMix64's published first output for the seed 0, and the next one.
TEST(DailyFiveTest, MixBitsIsSplitMix64) {
  EXPECT_EQ(MixBits(0), 0xE220A8397B1DCDAFULL);
  // The input is the generator's state after one step from 0, so MixBits must add the increment
  // itself before mixing.
  EXPECT_EQ(MixBits(0x9E3779B97F4A7C15ULL), 0x6E789E6AA1B965F4ULL);
}

// Fixed for good: everyone who plays on these dates gets these, whatever machine.
TEST(DailyFiveTest, AFixedDateGivesFixedQuestions) {
  using Five = std::array<std::string, kDailyCount>;
  EXPECT_EQ(DailyFive(year{2026} / December / 20), (Five{"3589", "2347", "1789", "1489", "2678"}));
  // A repeated call must agree too, which rules out anything carried over from the call before.
  EXPECT_EQ(DailyFive(year{2026} / December / 20), DailyFive(year{2026} / December / 20));
}

TEST(DailyFiveTest, OneOfEachLevelRisingEveryDay) {
  std::array<std::set<std::string>, kDailyCount> seen;
  // Steps in sys_days because a year_month_day can't have days added to it; the end is exclusive,
  // giving 365 days.
  for (sys_days day = sys_days(year{2027} / January / 1); day < sys_days(year{2028} / January / 1);
       day += days(1)) {
    const auto five = DailyFive(year_month_day(day));
    for (std::size_t k = 0; k < kDailyCount; ++k) {
      EXPECT_EQ(QuestionLevel(WithQuestion(five[k])), static_cast<int>(k) + kEasiestLevel)
          << five[k];
      seen[k].insert(five[k]);
    }
  }
  // Over a year every question of a level comes up: the pick spreads over the whole level.
  std::array<std::size_t, kDailyCount> sizes{};
  for (const RatedQuestion& question : EveryQuestion()) {
    // The level without an answer is 0, and level - 1 would then fall outside the array.
    if (question.difficulty.level >= kEasiestLevel) ++sizes[question.difficulty.level - 1];
  }
  // A set drops repeats, so a level of, say, 25 questions needs 25 different picks within the
  // year.
  for (std::size_t k = 0; k < kDailyCount; ++k) EXPECT_EQ(seen[k].size(), sizes[k]) << k + 1;
}

TEST(DailyFiveTest, ConsecutiveDaysDiffer) {
  EXPECT_NE(DailyFive(year{2026} / December / 20), DailyFive(year{2026} / December / 21));
  // Across the new year the date number jumps from 20261231 to 20270101 instead of rising by 1.
  EXPECT_NE(DailyFive(year{2026} / December / 31), DailyFive(year{2027} / January / 1));
}

struct StreakCase {
  const char* name;
  std::vector<year_month_day> completed;
  year_month_day today;
  int streak;
};

// GoogleTest finds this by argument type and shows the row's name in place of raw bytes.
void PrintTo(const StreakCase& c, std::ostream* os) { *os << c.name; }

class DailyStreakTest : public ::testing::TestWithParam<StreakCase> {};

TEST_P(DailyStreakTest, DaysInARow) {
  const StreakCase& c = GetParam();
  EXPECT_EQ(DailyStreak(c.completed, c.today), c.streak);
}

constexpr year_month_day D(int y, unsigned m, unsigned d) { return year{y} / month{m} / day{d}; }

// A streak may end today or yesterday: the 18th and 19th still give 2 on the 20th, but the 18th
// alone gives 0. It runs back to the first gap, so 15, 16, 17, 19, 20 gives 2.
INSTANTIATE_TEST_SUITE_P(
    Streaks, DailyStreakTest,
    ::testing::Values(
        StreakCase{"none", {}, D(2026, 12, 20), 0},
        StreakCase{"today", {D(2026, 12, 20)}, D(2026, 12, 20), 1},
        StreakCase{"three_to_today",
                   {D(2026, 12, 18), D(2026, 12, 19), D(2026, 12, 20)},
                   D(2026, 12, 20),
                   3},
        StreakCase{"today_not_yet_played", {D(2026, 12, 18), D(2026, 12, 19)}, D(2026, 12, 20), 2},
        StreakCase{"yesterday_missed", {D(2026, 12, 18)}, D(2026, 12, 20), 0},
        StreakCase{
            "gap_resets",
            {D(2026, 12, 15), D(2026, 12, 16), D(2026, 12, 17), D(2026, 12, 19), D(2026, 12, 20)},
            D(2026, 12, 20),
            2},
        StreakCase{"any_order_with_repeats",
                   {D(2026, 12, 20), D(2026, 12, 18), D(2026, 12, 20), D(2026, 12, 19)},
                   D(2026, 12, 20),
                   3},
        StreakCase{
            "over_a_new_year", {D(2026, 12, 30), D(2026, 12, 31), D(2027, 1, 1)}, D(2027, 1, 1), 3},
        StreakCase{
            "over_a_leap_day", {D(2028, 2, 28), D(2028, 2, 29), D(2028, 3, 1)}, D(2028, 3, 1), 3},
        StreakCase{"no_leap_day_in_2027", {D(2027, 2, 28)}, D(2027, 3, 1), 1},
        StreakCase{
            "later_dates_count_nothing", {D(2026, 12, 21), D(2026, 12, 22)}, D(2026, 12, 20), 0}),
    [](const ::testing::TestParamInfo<StreakCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zunoria
