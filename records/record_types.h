// What the game hands the records store, and what the store answers.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/mode_names.h"

namespace zunoria::records {

using Clock = std::chrono::system_clock;
using TimePoint = Clock::time_point;

// The local calendar day of a time, "2026-12-20", as SQLite's 'localtime' gives it: the day the
// records count a moment in.
std::string LocalDate(TimePoint at);

// The longest time a check records since its question appeared: a week.
inline constexpr double kLongestSeconds = 7 * 24 * 3600;

// How a question came to be dealt: the names game/mode_names.h writes.
namespace mode = zunoria::mode;

// Names a question or an attack recorded in this run, before the store has written it. Zero
// names nothing: records that refer to it are dropped.
struct QuestionHandle {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(QuestionHandle, QuestionHandle) = default;
};

struct AttackHandle {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(AttackHandle, AttackHandle) = default;
};

// An attack as the file knows it, stable across runs: what 成績 lists and reopens.
struct AttackId {
  std::int64_t value = 0;
  friend bool operator==(AttackId, AttackId) = default;
};

struct DealtQuestion {
  std::string digits;  // as shown, for instance "6481"
  TimePoint at;
  std::string mode = std::string(mode::kNormal);
  AttackHandle attack;              // the attack it was dealt in; none outside one
  std::optional<int> answer_count;  // its number of essentially different answers, when known
};

// The answer as the file keeps it: as typed when short; otherwise without its blanks, and cut
// at a character's boundary when still too long. A correct answer is made of four digits and
// operators, one character a token, so it always fits whole; a longer one was refused and is kept
// cut, for the player to recognise.
std::string KeptAnswer(std::string_view answer);

struct Check {
  QuestionHandle question;
  TimePoint at;
  std::string answer;   // the answer text as checked, as KeptAnswer keeps it
  std::string verdict;  // the verdict shown
  bool correct = false;
  // Since the question appeared, by a steady clock. Kept between 0 and kLongestSeconds: a
  // steady clock never runs back, and no question stays on screen longer than that.
  double seconds = 0;
  // For a correct answer, which essentially different answer it is: any text the caller uses as
  // that answer's key, the same for every answer of the class.
  std::string answer_class;
};

// --- Answers -------------------------------------------------------------------------------

struct AttackSummary {
  AttackId id;
  TimePoint started;
  int count = 0;
};

// Time-attack results of one local calendar day ("2026-12-20").
struct AttackDay {
  std::string date;
  int attacks = 0;
  int best = 0;
  double mean = 0;
};

// Solved questions grouped by how many essentially different answers the question has.
struct SolveTimeByAnswers {
  int answer_count = 0;
  int solved = 0;
  double mean_seconds = 0;
  double median_seconds = 0;
};

// A question (its four digits, sorted) whose every essentially different answer was found.
struct CompletedQuestion {
  std::string digit_set;
  int answer_count = 0;
};

struct Statistics {
  int questions_dealt = 0;
  int questions_solved = 0;  // with at least one correct check
  std::optional<double> mean_solve_seconds;
  std::optional<double> median_solve_seconds;
  int hint_steps = 0;
  int example_openings = 0;
  int attacks_finished = 0;
  std::optional<AttackSummary> best_attack;               // the earliest of the highest counts
  std::optional<AttackSummary> today_attack;              // the best of the local day of `now`
  std::vector<AttackDay> attacks_by_date;                 // oldest first
  std::vector<SolveTimeByAnswers> solve_time_by_answers;  // fewest answers first
  std::vector<AttackSummary> top_attacks;                 // at most ten, best first
  std::vector<CompletedQuestion> completed_questions;     // by digits
  // Rows left out because they hold what the game never records (another program's writing):
  // none of the figures above counts them.
  std::int64_t skipped_rows = 0;
};

// One question of an attack, for the review.
struct ReviewItem {
  std::string digits;  // as shown
  std::optional<int> answer_count;
  bool solved = false;
  std::string answer;        // the first correct answer; empty when missed
  std::string answer_class;  // its class key, when the caller gave one
  // Until the correct answer; for a missed question, until the next question or the attack's
  // end (none when the attack was never finished).
  std::optional<double> seconds;
};

// The questions of one way of playing solved on one local day ("2026-12-20"): their digits,
// sorted, each once.
struct DaySolved {
  std::string date;
  std::vector<std::string> digit_sets;
};

// How far the player has come with one question (its four digits, sorted): dealt in any way of
// playing, solved at least once, and how many of its essentially different answers were found.
struct QuestionProgress {
  std::string digit_set;
  bool dealt = false;
  bool solved = false;
  int found = 0;
};

struct FoundAnswer {
  std::string answer_class;
  std::string answer;  // the first answer of the class the player found
  TimePoint found;
};

}  // namespace zunoria::records
