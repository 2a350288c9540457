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
// day's result, from what the store's SolvedByDay(kDailyFive) answers. Practice plays count for
// nothing.
std::vector<std::chrono::year_month_day> CompletedDailyDays(
    const std::vector<records::DaySolved>& solved);

bool DailyFiveCompleted(const std::vector<records::DaySolved>& solved,
                        std::chrono::year_month_day day);

// Days in a row up to today (or yesterday while today is not yet done) with today's five
// completed, for 成績.
int DailyFiveStreak(const std::vector<records::DaySolved>& solved,
                    std::chrono::year_month_day today);

// The same read from the store, waiting for it on the calling thread.
bool DailyFiveCompleted(records::RecordsStore& store, std::chrono::year_month_day day);
int DailyFiveStreak(records::RecordsStore& store, std::chrono::year_month_day today);

}  // namespace zunoria
