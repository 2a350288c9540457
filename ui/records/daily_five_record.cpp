/*
 * Turns the day entries the records keep into calendar dates, picks out those whose five questions
 * were all solved, and counts a streak from them. ParseDay and DayText convert between text and
 * date; CompletedDailyDays does the filtering, and both the completion test and the streak go
 * through it. The overloads taking a store fetch the entries first and then call the ones taking a
 * vector.
 */
#include "ui/records/daily_five_record.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "game/daily_five.h"
#include "records/records_store.h"

namespace zunoria {

using std::chrono::year_month_day;

year_month_day LocalDay(records::TimePoint at) {
  // The same local calendar as the records' own queries.
  return ParseDay(records::LocalDate(at)).value_or(year_month_day{});
}

std::string DayText(year_month_day day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

std::optional<year_month_day> ParseDay(std::string_view text) {
  // The length is checked first, so the fixed offsets here and in number stay inside text, which
  // need not end in a null.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int y = 0;
  unsigned m = 0;
  unsigned d = 0;
  const auto number = [&](std::size_t at, std::size_t size, auto& value) {
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + size, value);
    // Stopping short counts as failure: "1x" reads as 1 but ends one character early.
    return error == std::errc() && end == first + size;
  };
  if (!number(0, 4, y) || !number(5, 2, m) || !number(8, 2, d)) return std::nullopt;
  const year_month_day day{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
  // Refuses dates that parse but do not exist, such as 2026-02-30.
  if (!day.ok()) return std::nullopt;
  return day;
}

std::vector<year_month_day> CompletedDailyDays(const std::vector<records::DaySolved>& days) {
  std::vector<year_month_day> completed;
  for (const records::DaySolved& solved : days) {
    const std::optional<year_month_day> day = ParseDay(solved.date);
    if (!day) continue;
    const auto five = DailyFive(*day);
    const bool all = std::all_of(five.begin(), five.end(), [&](const std::string& digits) {
      // digit_sets must be in ascending order, or the binary search can miss a solved question.
      return std::binary_search(solved.digit_sets.begin(), solved.digit_sets.end(), digits);
    });
    if (all) completed.push_back(*day);
  }
  return completed;
}

bool DailyFiveCompleted(const std::vector<records::DaySolved>& solved, year_month_day day) {
  const auto completed = CompletedDailyDays(solved);
  return std::find(completed.begin(), completed.end(), day) != completed.end();
}

int DailyFiveStreak(const std::vector<records::DaySolved>& solved, year_month_day today) {
  return DailyStreak(CompletedDailyDays(solved), today);
}

bool DailyFiveCompleted(records::RecordsStore& store, year_month_day day) {
  return DailyFiveCompleted(store.SolvedByDay(records::mode::kDailyFive), day);
}

int DailyFiveStreak(records::RecordsStore& store, year_month_day today) {
  return DailyFiveStreak(store.SolvedByDay(records::mode::kDailyFive), today);
}

}  // namespace zunoria
