// Today's five in the records: which days were completed, and the streak 成績 shows.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_types.h"

namespace zunoria {

namespace records {
class RecordsStore;
}

// The player's local date of a moment, as the records count days.
std::chrono::year_month_day LocalDay(records::TimePoint at);

// The date as the records keep a day, "2026-12-20".
std::string DayText(std::chrono::year_month_day day);

// "2026-12-20" as a date; none for any other text.
std::optional<std::chrono::year_month_day> ParseDay(std::string_view text);

// The days, oldest first, on which every one of that day's five was solved in a play for the
// day's result. Practice plays count for nothing.
std::vector<std::chrono::year_month_day> CompletedDailyDays(records::RecordsStore& store);

bool DailyFiveCompleted(records::RecordsStore& store, std::chrono::year_month_day day);

// Days in a row up to today (or yesterday while today is not yet done) with today's five
// completed, for 成績; none when the records cannot be read, which would make any streak 0.
std::optional<int> DailyFiveStreak(records::RecordsStore& store, std::chrono::year_month_day today);

}  // namespace zunoria
