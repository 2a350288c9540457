// What a value read from the records file must be before the game uses it. The file passes
// SQLite's own checks and still may hold anything another program wrote into it: a time no
// clock can hold, a count no attack reaches, digits the game never deals. The queries read the
// tables through views that leave such rows out, so no reader converts, counts or indexes a
// value out of range; 成績 says how many rows it left out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/record_types.h"
#include "records/sqlite_db.h"

namespace zunoria::records {

// The latest time the game's clock can hold, in milliseconds since the epoch; no record is
// older than the epoch.
std::int64_t LatestStoredMilliseconds();

// Far above any play (an attack lasts about a minute, a question has a few dozen essentially
// different answers, nobody leaves a question on screen for a year), far below where any sum,
// mean or chart of them could overflow.
inline constexpr std::int64_t kMostAttackCount = 1'000'000;
inline constexpr std::int64_t kMostAnswerCount = 10'000;
inline constexpr double kLongestSolveSeconds = 366.0 * 24 * 3600;
// More rows than any file holds, yet a count an int still holds.
inline constexpr std::int64_t kMostRows = 1'000'000'000;

// A stored answer is at most this many characters, as SQLite's length() counts them: as many
// as the evaluator's token table has slots (see KeptAnswer).
std::size_t LongestStoredAnswer();

// Makes the views usable_attacks, usable_questions, usable_checks, usable_found_answers,
// usable_question_times and, over the running totals, usable_totals, usable_solve_times,
// usable_attack_days and usable_solved_days on this connection (in its temporary schema, so a
// read-only file gets them too). Every query reads through them; any connection that runs the
// queries needs them.
void DefineUsableViews(Database& database);

// The SQL condition that column holds a time the game could have recorded, as the views test
// their times.
std::string StoredTimeCondition(const std::string& column);

// The rows the views leave out of the tables 成績 reads: the attacks, the found answers and the
// running totals. The questions and checks (read by the reviews and today's five, which leave a
// bad row out too) are not counted: that would read every check again at every opening.
std::int64_t CountUnusableSummaryRows(Database& database);
// The same over the questions and the solved checks as well, for the statistics read from the
// rows themselves.
std::int64_t CountUnusableRows(Database& database);

}  // namespace zunoria::records
