// One play of today's five: the five questions in order, each timed from the moment it is on
// screen to its first correct answer. Time comes in from the caller as milliseconds of a steady
// clock, so a test can tick it by hand.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "game/daily_five.h"

namespace zunoria {

class DailyRound {
 public:
  // practice: today's five were already completed today; this play changes nothing recorded
  // about the day.
  DailyRound(std::chrono::year_month_day date, bool practice, std::int64_t nowMs);

  std::chrono::year_month_day Date() const { return date_; }
  bool Practice() const { return practice_; }
  const std::array<std::string, kDailyCount>& Questions() const { return questions_; }

  // The question being played, 0 to 4; kDailyCount once the five are over.
  std::size_t Index() const { return index_; }
  bool Over() const { return index_ >= kDailyCount; }
  const std::string& Digits() const { return questions_.at(index_); }

  // The question on screen was answered correctly: its time stops. Later calls for it keep the
  // first time.
  void Solved(std::int64_t nowMs);
  bool CurrentSolved() const { return !Over() && times_[index_].has_value(); }
  // On to the next question, whose time starts now; one not solved stays missed.
  void Advance(std::int64_t nowMs);

  // Seconds on the question on screen so far, or its time once solved.
  double SecondsOnCurrent(std::int64_t nowMs) const;
  // The time of question k, none while unsolved or missed.
  std::optional<double> Seconds(std::size_t k) const { return times_.at(k); }
  // All five solved: the day is completed (unless this is practice).
  bool Completed() const;

 private:
  std::chrono::year_month_day date_;
  bool practice_;
  std::array<std::string, kDailyCount> questions_;
  std::array<std::optional<double>, kDailyCount> times_{};
  std::size_t index_ = 0;
  std::int64_t shownMs_;
};

}  // namespace zunoria
