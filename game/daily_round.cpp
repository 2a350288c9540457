#include "game/daily_round.h"

#include <algorithm>

namespace zunoria {

DailyRound::DailyRound(std::chrono::year_month_day date, bool practice, std::int64_t nowMs)
    : date_(date), practice_(practice), questions_(DailyFive(date)), shownMs_(nowMs) {}

void DailyRound::Solved(std::int64_t nowMs) {
  if (Over() || times_[index_]) return;
  times_[index_] = SecondsOnCurrent(nowMs);
}

void DailyRound::Advance(std::int64_t nowMs) {
  if (Over()) return;
  ++index_;
  shownMs_ = nowMs;
}

double DailyRound::SecondsOnCurrent(std::int64_t nowMs) const {
  if (CurrentSolved()) return *times_[index_];
  // A clock read before the question appeared (never from a steady clock) counts as no time.
  return static_cast<double>(std::max<std::int64_t>(nowMs - shownMs_, 0)) / 1000.0;
}

bool DailyRound::Completed() const {
  return std::all_of(times_.begin(), times_.end(),
                     [](const auto& time) { return time.has_value(); });
}

}  // namespace zunoria
