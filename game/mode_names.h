// How the records name the way each question was dealt, each name written here alone. An open
// set: a later way of playing records a name of its own beside these.
#pragma once

#include <string_view>

namespace zunoria::mode {

inline constexpr std::string_view kNormal = "normal";
inline constexpr std::string_view kTimeAttack = "time_attack";
// Today's five, played for the day's result; and played again once the day is completed.
inline constexpr std::string_view kDailyFive = "daily_five";
inline constexpr std::string_view kDailyPractice = "daily_practice";
// The missed questions of a review, played again.
inline constexpr std::string_view kReplay = "replay";
// A question the player chose from 問題一覧, played freely.
inline constexpr std::string_view kChosen = "chosen";

}  // namespace zunoria::mode
