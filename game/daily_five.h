// Today's five: the same five questions for everyone on a given date, one of each level from
// the easiest up, and the run of days in a row on which the player completed them.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>

namespace zunoria {

inline constexpr std::size_t kDailyCount = 5;

// The number the date is written as, YYYYMMDD: 2026-12-20 is 20261220.
std::uint64_t DateNumber(std::chrono::year_month_day date);

// SplitMix64's mixing of x: a fixed function of a 64-bit number, the same on every machine.
std::uint64_t MixBits(std::uint64_t x);

// The five questions of date, four digits each in rising order ("1234"), the first ★1 and the
// last ★5. For level L the question is the one at MixBits(DateNumber(date) * 10 + L) modulo the
// level's size among its questions taken in rising order of their digits.
std::array<std::string, kDailyCount> DailyFive(std::chrono::year_month_day date);

// How many days in a row, up to today, the player completed today's five, from the dates they
// did (in any order, repeats allowed). A day not yet completed does not break the run until it
// is over: with yesterday done and today not yet, the run still counts up to yesterday. A day
// missed in between starts it again; a date after today counts for nothing.
int DailyStreak(std::span<const std::chrono::year_month_day> completed,
                std::chrono::year_month_day today);

}  // namespace zunoria
