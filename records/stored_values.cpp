/*
 * Builds the SQL conditions that decide which stored rows and values are usable, and wraps the
 * tables in temporary views that apply them. Small helpers return pieces of SQL text, which
 * DefineUsableViews joins into one view per table. A bad value in a tested column drops the row,
 * while a few columns are instead replaced by NULL or shortened. The two counting functions
 * compare tables with their views, so DefineUsableViews must have run on the same connection
 * first. KeptAnswer applies in C++ the shortening that the views apply in SQL.
 */
#include "records/stored_values.h"

#include <chrono>

#include "game/puzzle_state.h"

namespace zunoria::records {
namespace {

// Longer than any answer class the game makes of an answer that fits the token table.
constexpr int kLongestAnswerClass = 1000;

std::string Number(std::int64_t value) { return std::to_string(value); }

// A time the game's clock can hold.
std::string IsTime(const std::string& column) {
  // The typeof test comes first because SQLite may hold text or a real in an integer column. For
  // NULL it yields 'null', so the condition is plainly false and the row drops out unless OrNull
  // admits it.
  return "(typeof(" + column + ") = 'integer' AND " + column + " BETWEEN 0 AND " +
         Number(LatestStoredMilliseconds()) + ")";
}

std::string IsWhole(const std::string& column, std::int64_t most) {
  return "(typeof(" + column + ") = 'integer' AND " + column + " BETWEEN 0 AND " + Number(most) +
         ")";
}

// The outer parentheses matter: the callers join conditions with AND, which binds tighter than OR.
std::string OrNull(const std::string& column, const std::string& test) {
  return "(" + column + " IS NULL OR " + test + ")";
}

// Four digits 0-9, as the game deals them or a player types them in (0815, 1123); `ascending`
// for a question's key, its digits in rising order.
std::string IsDigits(const std::string& column, bool ascending) {
  // substr counts from 1, so k runs from 1 to 4.
  const auto digit = [&](int k) { return "substr(" + column + ", " + Number(k) + ", 1)"; };
  std::string test =
      "(typeof(" + column + ") = 'text' AND " + column + " GLOB '[0-9][0-9][0-9][0-9]'";
  if (ascending) {
    // Compares the three neighbouring pairs as text, which orders single digits as numbers do.
    // 1123 passes (1<=1, 1<=2, 2<=3); 0815 fails at 8<=1.
    for (int a = 1; a < 4; ++a) test += " AND " + digit(a) + " <= " + digit(a + 1);
  }
  return test + ")";
}

std::string KeptAnswerSql() {
  const std::string most = Number(static_cast<std::int64_t>(LongestStoredAnswer()));
  // The same rule as KeptAnswer: an answer that fits keeps its spaces, a longer one loses them
  // before it is cut. A NULL answer takes the ELSE branch and stays NULL.
  return "CASE WHEN length(answer) <= " + most + " THEN answer ELSE substr(replace(answer, ' ', " +
         "''), 1, " + most + ") END AS answer";
}

// A local day as the records write it, "2026-12-20".
std::string IsDay(const std::string& column) {
  return "(typeof(" + column + ") = 'text' AND " + column +
         " GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]')";
}

// The recorded local day, when it is one; otherwise none, and the readers fall back to the day
// of the time.
std::string LocalDateSql() {
  // A CASE without ELSE gives NULL, so a malformed day costs only this column; IsDay used in a
  // WHERE costs the whole row.
  return "CASE WHEN typeof(local_date) = 'text' AND local_date GLOB "
         "'[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' THEN local_date END AS local_date";
}

}  // namespace

std::int64_t LatestStoredMilliseconds() {
  // The cast rounds toward zero, so converting the result back cannot pass the clock's maximum.
  // For a clock of 64-bit nanoseconds this is 9223372036854.
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration::max()).count();
}

std::size_t LongestStoredAnswer() { return kTokenSlots; }

std::string KeptAnswer(std::string_view answer) {
  const std::size_t most = LongestStoredAnswer();
  // Where `most` characters end, counted as SQLite's length() counts them.
  const auto cut = [most](std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted.
      if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
      // Stops at the first byte of the character after the last one allowed. With `most` at 3,
      // "a×b+c" is cut at byte 4, before the plus, as × takes two bytes.
      if (count++ == most) return i;
    }
    return text.size();
  };
  if (cut(answer) == answer.size()) return std::string(answer);
  std::string kept;
  for (const char ch : answer) {
    if (ch == ' ') continue;
    kept += ch;
    // No character is longer than four bytes: this holds more than `most` of them.
    if (kept.size() > 4 * most) break;
  }
  // cut never returns more than the size, so this only shortens, and it never splits a character.
  kept.resize(cut(kept));
  return kept;
}

void DefineUsableViews(Database& database) {
  // finished_ms and count may be NULL, but a value that is present must be in range or the whole
  // attack is left out.
  const std::string attacks =
      "CREATE TEMP VIEW IF NOT EXISTS usable_attacks AS "
      "SELECT id, started_ms, finished_ms, count, " +
      LocalDateSql() + " FROM main.attacks WHERE " + IsTime("started_ms") + " AND " +
      OrNull("finished_ms", IsTime("finished_ms")) + " AND " +
      OrNull("count", IsWhole("count", kMostAttackCount));
  const std::string questions =
      "CREATE TEMP VIEW IF NOT EXISTS usable_questions AS "
      "SELECT id, digits, digit_set, dealt_ms, mode, attack_id, answer_count, " +
      LocalDateSql() + " FROM main.questions WHERE " + IsDigits("digits", false) + " AND " +
      IsDigits("digit_set", true) + " AND " + IsTime("dealt_ms") +
      " AND typeof(mode) = 'text' AND " +
      OrNull("answer_count", IsWhole("answer_count", kMostAnswerCount));
  // Only what the covering index of solved checks holds is tested, so reading solve times
  // stays a walk of that index; the check's time is only ever compared, never converted.
  const std::string checks =
      "CREATE TEMP VIEW IF NOT EXISTS usable_checks AS "
      "SELECT id, question_id, checked_ms, " +
      KeptAnswerSql() + ", verdict, correct, seconds, CASE WHEN length(answer_class) <= " +
      Number(kLongestAnswerClass) +
      " THEN answer_class END AS answer_class FROM main.checks "
      "WHERE correct IN (0, 1) AND typeof(seconds) IN ('integer', 'real') AND seconds BETWEEN 0 "
      "AND " +
      std::to_string(kLongestSolveSeconds);
  // An overlong answer_class drops the row here, whereas usable_checks keeps the row and gives
  // NULL for the class.
  const std::string found =
      "CREATE TEMP VIEW IF NOT EXISTS usable_found_answers AS "
      "SELECT digit_set, answer_class, " +
      KeptAnswerSql() + ", found_ms, check_id FROM main.found_answers WHERE " +
      IsDigits("digit_set", true) + " AND " + IsTime("found_ms") +
      " AND typeof(answer_class) = 'text' AND length(answer_class) <= " +
      Number(kLongestAnswerClass) + " AND typeof(answer) = 'text'";
  // The running totals, which the writer keeps from the rows above.
  const std::string totals =
      "CREATE TEMP VIEW IF NOT EXISTS usable_totals AS "
      "SELECT id, questions, hint_steps, example_openings FROM main.totals WHERE " +
      IsWhole("questions", kMostRows) + " AND " + IsWhole("hint_steps", kMostRows) + " AND " +
      IsWhole("example_openings", kMostRows);
  // An answer_count of -1 is let through beside the normal range. The bound on seconds grows with
  // solved, so a row with solved at 0 must have seconds at 0.
  const std::string solve_times =
      "CREATE TEMP VIEW IF NOT EXISTS usable_solve_times AS "
      "SELECT answer_count, tenths, solved, seconds FROM main.solve_times WHERE "
      "(answer_count = -1 OR " +
      IsWhole("answer_count", kMostAnswerCount) + ") AND " +
      IsWhole("tenths", static_cast<std::int64_t>(kLongestSolveSeconds * 10)) + " AND " +
      IsWhole("solved", kMostRows) +
      " AND typeof(seconds) IN ('integer', 'real') AND seconds BETWEEN 0 AND solved * " +
      std::to_string(kLongestSolveSeconds);
  // A sum cannot exceed the number of attacks times the best: 3 attacks with a best of 20 allow at
  // most 60. At the limits the product is 10^15, well within SQLite's 64-bit integers.
  const std::string attack_days =
      "CREATE TEMP VIEW IF NOT EXISTS usable_attack_days AS "
      "SELECT local_date, attacks, best, count_sum FROM main.attack_days WHERE " +
      IsDay("local_date") + " AND " + IsWhole("attacks", kMostRows) + " AND " +
      IsWhole("best", kMostAttackCount) + " AND " +
      IsWhole("count_sum", kMostAttackCount * kMostRows) + " AND count_sum <= attacks * best";
  const std::string solved_days =
      "CREATE TEMP VIEW IF NOT EXISTS usable_solved_days AS "
      "SELECT mode, local_date, digit_set FROM main.solved_days WHERE typeof(mode) = 'text' AND " +
      IsDay("local_date") + " AND " + IsDigits("digit_set", true);
  // Neither counting function below includes this table, so rows dropped here are not reported by
  // them.
  const std::string question_times =
      "CREATE TEMP VIEW IF NOT EXISTS usable_question_times AS "
      "SELECT question_id, shown_seconds FROM main.question_times "
      "WHERE typeof(shown_seconds) IN ('integer', 'real') AND shown_seconds BETWEEN 0 AND " +
      std::to_string(kLongestSolveSeconds);
  for (const std::string* view : {&attacks, &questions, &checks, &found, &totals, &solve_times,
                                  &attack_days, &solved_days, &question_times}) {
    // IF NOT EXISTS makes a repeated call on one connection harmless, but it also keeps a view
    // already defined there as it was.
    database.Execute(view->c_str());
  }
}

// The column text is pasted into the condition more than once and unquoted, so it must be a column
// name or a plain SQL expression.
std::string StoredTimeCondition(const std::string& column) { return IsTime(column); }

// Each view only filters a single table, so no difference is negative: 10 attacks with 9 usable
// add 1. Being one statement, it reads one snapshot, and a writer at work meanwhile cannot skew
// the differences.
std::int64_t CountUnusableSummaryRows(Database& database) {
  return database.QueryInteger(
      "SELECT (SELECT COUNT(*) FROM main.attacks) - (SELECT COUNT(*) FROM usable_attacks) "
      "+ (SELECT COUNT(*) FROM main.found_answers) "
      "- (SELECT COUNT(*) FROM usable_found_answers) "
      "+ (SELECT COUNT(*) FROM main.totals) - (SELECT COUNT(*) FROM usable_totals) "
      "+ (SELECT COUNT(*) FROM main.solve_times) - (SELECT COUNT(*) FROM usable_solve_times) "
      "+ (SELECT COUNT(*) FROM main.attack_days) - (SELECT COUNT(*) FROM usable_attack_days) "
      "+ (SELECT COUNT(*) FROM main.solved_days) - (SELECT COUNT(*) FROM usable_solved_days)");
}

// The filter on correct stands on both sides of the checks' difference; on one side only, unsolved
// checks would distort the result. A solved check whose overlong class became NULL still counts as
// usable.
std::int64_t CountUnusableRows(Database& database) {
  return database.QueryInteger(
      "SELECT (SELECT COUNT(*) FROM main.attacks) - (SELECT COUNT(*) FROM usable_attacks) "
      "+ (SELECT COUNT(*) FROM main.questions) - (SELECT COUNT(*) FROM usable_questions) "
      "+ (SELECT COUNT(*) FROM main.checks WHERE correct = 1) "
      "- (SELECT COUNT(*) FROM usable_checks WHERE correct = 1) "
      "+ (SELECT COUNT(*) FROM main.found_answers) "
      "- (SELECT COUNT(*) FROM usable_found_answers)");
}

}  // namespace zunoria::records
