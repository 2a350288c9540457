/*
 * Picks a date's five questions and counts the run of completed days. The date becomes one whole
 * number, which is mixed with the level into a position among that level's questions, so no stored
 * or random state takes part. The picks also depend on the order and ratings in EveryQuestion:
 * changing either can change them.
 */
#include "game/daily_five.h"

#include <set>
#include <vector>

#include "game/difficulty.h"

namespace zunoria {

using std::chrono::sys_days;
using std::chrono::year_month_day;

std::uint64_t DateNumber(year_month_day date) {
  return static_cast<std::uint64_t>(static_cast<int>(date.year())) * 10000 +
         static_cast<unsigned>(date.month()) * 100 + static_cast<unsigned>(date.day());
}

std::uint64_t MixBits(std::uint64_t x) {
  std::uint64_t z = x + 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

static_assert(kDailyCount == kHardestLevel - kEasiestLevel + 1, "one question of each level");

std::array<std::string, kDailyCount> DailyFive(year_month_day date) {
  std::array<std::string, kDailyCount> five;
  const std::uint64_t day = DateNumber(date);
  for (int level = kEasiestLevel; level <= kHardestLevel; ++level) {
    std::vector<const std::string*> ofLevel;
    for (const RatedQuestion& question : EveryQuestion()) {
      if (question.difficulty.level == level) ofLevel.push_back(&question.digits);
    }
    // A level is a single digit, so the sum differs for each date and level: 2026-12-20 at level 3
    // mixes 202612203.
    const std::uint64_t pick = MixBits(day * 10 + static_cast<std::uint64_t>(level));
    five[static_cast<std::size_t>(level - kEasiestLevel)] = *ofLevel[pick % ofLevel.size()];
  }
  return five;
}

int DailyStreak(std::span<const year_month_day> completed, year_month_day today) {
  std::set<sys_days> done;
  for (const year_month_day& date : completed) {
    if (date.ok()) done.insert(sys_days(date));
  }
  sys_days day(today);
  // With the 18th and 19th done and today, the 20th, still open, counting starts at the 19th and
  // gives 2.
  if (!done.contains(day)) day -= std::chrono::days(1);
  int streak = 0;
  while (done.contains(day)) {
    ++streak;
    day -= std::chrono::days(1);
  }
  return streak;
}

}  // namespace zunoria
