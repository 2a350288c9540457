#include "records/queries.h"

#include <algorithm>
#include <ctime>
#include <map>

#include "records/record_writer.h"
#include "records/stored_values.h"

namespace zunoria::records {
namespace {

// An empty list gives 0 rather than a division by zero.
double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (double value : values) sum += value;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// The middle value; the mean of the two middle ones for an even count.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const std::size_t middle = values.size() / 2;
  // nth_element puts only the middle value in its sorted place, with nothing larger before it,
  // which is cheaper than a full sort. For an even count the lower middle is then the largest of
  // the front part: 4, 1, 3, 2 has 3 as upper and 2 as lower, giving 2.5.
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle),
                   values.end());
  const double upper = values[middle];
  if (values.size() % 2 == 1) return upper;
  const double lower =
      *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
  return (lower + upper) / 2;
}

// Expects the columns id, started_ms and count in that order; the statements that use it all
// filter out a NULL count.
AttackSummary SummaryFrom(const Statement& row) {
  return {AttackId{row.Integer(0)}, FromMilliseconds(row.Integer(1)),
          static_cast<int>(row.Integer(2))};
}

void ReadSolveTimes(Database& database, Statistics& statistics) {
  // A question's solve time is its first correct check's.
  Statement solves(database,
                   "SELECT q.answer_count, MIN(c.seconds) FROM usable_checks AS c "
                   "JOIN usable_questions AS q ON q.id = c.question_id "
                   "WHERE c.correct = 1 GROUP BY c.question_id");
  std::vector<double> all;
  std::map<int, std::vector<double>> by_answers;
  while (solves.Step()) {
    const double seconds = solves.Real(1);
    all.push_back(seconds);
    if (const auto count = solves.OptionalInteger(0)) {
      by_answers[static_cast<int>(*count)].push_back(seconds);
    }
  }
  statistics.questions_solved = static_cast<int>(all.size());
  if (!all.empty()) {
    statistics.mean_solve_seconds = Mean(all);
    statistics.median_solve_seconds = Median(std::move(all));
  }
  for (auto& [answer_count, seconds] : by_answers) {
    statistics.solve_time_by_answers.push_back(
        {answer_count, static_cast<int>(seconds.size()), Mean(seconds), Median(seconds)});
  }
}

void ReadAttacks(Database& database, TimePoint now, Statistics& statistics) {
  statistics.attacks_finished = static_cast<int>(
      database.QueryInteger("SELECT COUNT(*) FROM usable_attacks WHERE count IS NOT NULL"));
  Statement top(database,
                "SELECT id, started_ms, count FROM usable_attacks WHERE count IS NOT NULL "
                "ORDER BY count DESC, started_ms, id LIMIT 10");
  while (top.Step()) statistics.top_attacks.push_back(SummaryFrom(top));
  if (!statistics.top_attacks.empty()) statistics.best_attack = statistics.top_attacks.front();

  // An attack counts for the local day it started on, as recorded then (a row some other
  // program wrote without one, for the day the player's zone gives it now).
  Statement today(database,
                  "SELECT id, started_ms, count FROM usable_attacks WHERE count IS NOT NULL AND "
                  "COALESCE(local_date, date(started_ms / 1000, 'unixepoch', 'localtime')) = ?1 "
                  "ORDER BY count DESC, started_ms, id LIMIT 1");
  today.Bind(1, LocalDate(now));
  if (today.Step()) statistics.today_attack = SummaryFrom(today);

  Statement days(
      database,
      "SELECT COALESCE(local_date, date(started_ms / 1000, 'unixepoch', 'localtime')) "
      "  AS day, COUNT(*), MAX(count), AVG(count) FROM usable_attacks WHERE count IS NOT NULL "
      "GROUP BY day ORDER BY day");
  while (days.Step()) {
    statistics.attacks_by_date.push_back({days.Text(0), static_cast<int>(days.Integer(1)),
                                          static_cast<int>(days.Integer(2)), days.Real(3)});
  }
}

void ReadCompletedQuestions(Database& database, Statistics& statistics) {
  // The most answers any dealing of the digits was known to have, looked up for each digit set
  // with a found answer (a few hundred at most), not grouped over every question.
  Statement completed(database,
                      "SELECT digit_set, answer_count FROM "
                      "  (SELECT f.digit_set, COUNT(*) AS found, "
                      // A range of the index on (digit_set, answer_count), read from its end:
                      // the questions' rows themselves are never read, and a count out of range
                      // is passed over as the view of usable rows would.
                      "     (SELECT MAX(q.answer_count) FROM main.questions AS q "
                      "      WHERE q.digit_set = f.digit_set AND q.answer_count BETWEEN 1 AND ?1) "
                      "       AS answer_count "
                      "   FROM usable_found_answers AS f GROUP BY f.digit_set) "
                      "WHERE answer_count > 0 AND found >= answer_count ORDER BY digit_set");
  completed.Bind(1, std::int64_t{kMostAnswerCount});
  while (completed.Step()) {
    statistics.completed_questions.push_back(
        {completed.Text(0), static_cast<int>(completed.Integer(1))});
  }
}

// --- From the running totals -------------------------------------------------------------------

struct Bucket {
  std::int64_t solved = 0;
  double seconds = 0;  // their sum
};

// The median of solve times kept by tenth of a second: each time stands for its tenth's mean.
double BucketMedian(const std::map<std::int64_t, Bucket>& buckets, std::int64_t count) {
  const auto nth = [&](std::int64_t n) {
    for (const auto& [tenths, bucket] : buckets) {
      if (n < bucket.solved) return bucket.seconds / static_cast<double>(bucket.solved);
      n -= bucket.solved;
    }
    return 0.0;
  };
  return (nth((count - 1) / 2) + nth(count / 2)) / 2;
}

void ReadSolveTotals(Database& database, Statistics& statistics) {
  Statement rows(
      database,
      "SELECT answer_count, tenths, solved, seconds FROM usable_solve_times WHERE solved > 0");
  std::map<std::int64_t, Bucket> all;
  std::map<std::int64_t, std::map<std::int64_t, Bucket>> by_answers;
  while (rows.Step()) {
    const Bucket bucket{rows.Integer(2), rows.Real(3)};
    Bucket& sum = all[rows.Integer(1)];
    sum.solved += bucket.solved;
    sum.seconds += bucket.seconds;
    if (rows.Integer(0) >= 0) by_answers[rows.Integer(0)][rows.Integer(1)] = bucket;
  }
  const auto summed = [](const std::map<std::int64_t, Bucket>& buckets) {
    Bucket total;
    for (const auto& [tenths, bucket] : buckets) {
      total.solved += bucket.solved;
      total.seconds += bucket.seconds;
    }
    return total;
  };
  const Bucket total = summed(all);
  statistics.questions_solved = static_cast<int>(total.solved);
  if (total.solved > 0) {
    statistics.mean_solve_seconds = total.seconds / static_cast<double>(total.solved);
    statistics.median_solve_seconds = BucketMedian(all, total.solved);
  }
  for (const auto& [answer_count, buckets] : by_answers) {
    const Bucket group = summed(buckets);
    statistics.solve_time_by_answers.push_back(
        {static_cast<int>(answer_count), static_cast<int>(group.solved),
         group.seconds / static_cast<double>(group.solved), BucketMedian(buckets, group.solved)});
  }
}

void ReadAttackTotals(Database& database, TimePoint now, Statistics& statistics) {
  Statement top(database,
                "SELECT id, started_ms, count FROM usable_attacks WHERE count IS NOT NULL "
                "ORDER BY count DESC, started_ms, id LIMIT 10");
  while (top.Step()) statistics.top_attacks.push_back(SummaryFrom(top));
  if (!statistics.top_attacks.empty()) statistics.best_attack = statistics.top_attacks.front();

  Statement today(database,
                  // The day's few attacks found by the index on their day, and only those
                  // checked as usable: the view's day of every attack is a time-zone
                  // conversion each.
                  "SELECT id, started_ms, count FROM usable_attacks WHERE count IS NOT NULL AND "
                  "local_date = ?1 AND id IN (SELECT id FROM main.attacks WHERE local_date = ?1 "
                  "  AND count IS NOT NULL) "
                  "ORDER BY count DESC, started_ms, id LIMIT 1");
  today.Bind(1, LocalDate(now));
  if (today.Step()) statistics.today_attack = SummaryFrom(today);

  Statement days(database,
                 "SELECT local_date, attacks, best, count_sum FROM usable_attack_days "
                 "WHERE attacks > 0 ORDER BY local_date");
  while (days.Step()) {
    const auto attacks = days.Integer(1);
    statistics.attacks_finished += static_cast<int>(attacks);
    statistics.attacks_by_date.push_back(
        {days.Text(0), static_cast<int>(attacks), static_cast<int>(days.Integer(2)),
         static_cast<double>(days.Integer(3)) / static_cast<double>(attacks)});
  }
}

}  // namespace

std::string LocalDate(TimePoint at) {
  // Whole seconds, rounded down as SQLite's integer division of the milliseconds does.
  std::int64_t milliseconds = Milliseconds(at);
  std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
  if (milliseconds < 0 && milliseconds % 1000 != 0) --seconds;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

Statistics QueryStatistics(Database& database, TimePoint now) {
  Statistics statistics;
  // One snapshot: a copy recording meanwhile cannot make the figures disagree.
  ReadSnapshot snapshot(database);
  Statement totals(
      database, "SELECT questions, hint_steps, example_openings FROM usable_totals WHERE id = 1");
  if (totals.Step()) {
    statistics.questions_dealt = static_cast<int>(totals.Integer(0));
    statistics.hint_steps = static_cast<int>(totals.Integer(1));
    statistics.example_openings = static_cast<int>(totals.Integer(2));
  }
  totals.Reset();
  ReadSolveTotals(database, statistics);
  ReadAttackTotals(database, now, statistics);
  ReadCompletedQuestions(database, statistics);
  statistics.skipped_rows = CountUnusableSummaryRows(database);
  snapshot.Commit();
  return statistics;
}

Statistics ScanStatistics(Database& database, TimePoint now) {
  Statistics statistics;
  // One snapshot: a copy recording meanwhile cannot make the figures disagree.
  ReadSnapshot snapshot(database);
  statistics.questions_dealt =
      static_cast<int>(database.QueryInteger("SELECT COUNT(*) FROM usable_questions"));
  statistics.hint_steps =
      static_cast<int>(database.QueryInteger("SELECT COUNT(*) FROM hint_steps"));
  statistics.example_openings =
      static_cast<int>(database.QueryInteger("SELECT COUNT(*) FROM example_openings"));
  ReadSolveTimes(database, statistics);
  ReadAttacks(database, now, statistics);
  ReadCompletedQuestions(database, statistics);
  statistics.skipped_rows = CountUnusableRows(database);
  snapshot.Commit();
  return statistics;
}

std::optional<int> QueryBestAttackCount(Database& database) {
  Statement best(database, "SELECT MAX(count) FROM usable_attacks");
  if (!best.Step() || best.IsNull(0)) return std::nullopt;
  return static_cast<int>(best.Integer(0));
}

std::vector<AttackSummary> QueryAttacks(Database& database) {
  Statement rows(database,
                 "SELECT id, started_ms, count FROM usable_attacks WHERE count IS NOT NULL "
                 "ORDER BY started_ms DESC, id DESC");
  std::vector<AttackSummary> attacks;
  while (rows.Step()) attacks.push_back(SummaryFrom(rows));
  return attacks;
}

std::vector<ReviewItem> QueryReview(Database& database, AttackId attack) {
  // In the order dealt, which is the order written whatever the wall clock said. A missed
  // question lasted until the next one was dealt, the last one until the attack ended: as the
  // steady clock measured it, or for a question recorded before that was kept, from the times it
  // and the next were dealt.
  Statement items(database,
                  "SELECT q.digits, q.answer_count, s.answer, s.answer_class, s.seconds, "
                  "  COALESCE(t.shown_seconds, "
                  "    (COALESCE(LEAD(q.dealt_ms) OVER (ORDER BY q.id), a.finished_ms)"
                  "     - q.dealt_ms) / 1000.0) "
                  "FROM usable_questions AS q JOIN usable_attacks AS a ON a.id = q.attack_id "
                  "LEFT JOIN usable_question_times AS t ON t.question_id = q.id "
                  "LEFT JOIN (SELECT question_id, answer, answer_class, seconds, "
                  "             ROW_NUMBER() OVER (PARTITION BY question_id "
                  "                                ORDER BY checked_ms, id) AS n "
                  "           FROM usable_checks WHERE correct = 1 AND question_id IN "
                  "             (SELECT id FROM usable_questions WHERE attack_id = ?1)) AS s "
                  "  ON s.question_id = q.id AND s.n = 1 "
                  "WHERE q.attack_id = ?1 ORDER BY q.id");
  items.Bind(1, attack.value);
  std::vector<ReviewItem> review;
  while (items.Step()) {
    ReviewItem item;
    item.digits = items.Text(0);
    if (const auto count = items.OptionalInteger(1)) item.answer_count = static_cast<int>(*count);
    item.solved = !items.IsNull(4);
    if (item.solved) {
      item.answer = items.Text(2);
      item.answer_class = items.Text(3);
      item.seconds = items.Real(4);
    } else {
      // Derived from two times each in range, yet still negative or huge when another program
      // wrote them: then the time is not known.
      const auto seconds = items.OptionalReal(5);
      if (seconds && *seconds >= 0 && *seconds <= kLongestSolveSeconds) item.seconds = seconds;
    }
    review.push_back(std::move(item));
  }
  return review;
}

std::vector<FoundAnswer> QueryFoundAnswers(Database& database, std::string_view digits) {
  Statement found(database,
                  "SELECT answer_class, answer, found_ms FROM usable_found_answers "
                  "WHERE digit_set = ?1 ORDER BY found_ms, answer_class");
  found.Bind(1, DigitSet(digits));
  std::vector<FoundAnswer> answers;
  while (found.Step()) {
    answers.push_back({found.Text(0), found.Text(1), FromMilliseconds(found.Integer(2))});
  }
  return answers;
}

std::vector<QuestionProgress> QueryQuestionProgress(Database& database) {
  // The digit sets come from the index on (digit_set, answer_count) and the found answers' key;
  // each is then looked up by that key alone. A found answer is a solve already, so the checks
  // are read only for a set without one, and only until its first correct check.
  Statement progress(
      database,
      "SELECT p.digit_set, p.dealt, p.found, CASE WHEN p.found > 0 THEN 1 ELSE "
      "  EXISTS (SELECT 1 FROM usable_questions AS q JOIN usable_checks AS c "
      "          ON c.question_id = q.id AND c.correct = 1 WHERE q.digit_set = p.digit_set) END "
      "FROM (SELECT s.digit_set, "
      "        EXISTS (SELECT 1 FROM usable_questions AS q WHERE q.digit_set = s.digit_set) "
      "          AS dealt, "
      "        (SELECT COUNT(*) FROM usable_found_answers AS f WHERE f.digit_set = s.digit_set) "
      "          AS found "
      "      FROM (SELECT DISTINCT digit_set FROM main.questions "
      "            UNION SELECT digit_set FROM main.found_answers) AS s "
      "      WHERE typeof(s.digit_set) = 'text') AS p "
      "ORDER BY p.digit_set");
  std::vector<QuestionProgress> rows;
  while (progress.Step()) {
    QuestionProgress row;
    row.digit_set = progress.Text(0);
    row.dealt = progress.Integer(1) != 0;
    row.found = static_cast<int>(progress.Integer(2));
    row.solved = row.found > 0 || progress.Integer(3) != 0;
    if (row.dealt || row.found > 0) rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<DaySolved> QuerySolvedByDay(Database& database, std::string_view mode) {
  // The days are kept for the ways of playing that count them; any other is read whole.
  if (mode != mode::kDailyFive && mode != mode::kDailyPractice) {
    return ScanSolvedByDay(database, mode);
  }
  Statement solved(database,
                   "SELECT local_date, digit_set FROM usable_solved_days WHERE mode = ?1 "
                   "ORDER BY local_date, digit_set");
  solved.Bind(1, mode);
  std::vector<DaySolved> days;
  while (solved.Step()) {
    std::string day = solved.Text(0);
    if (days.empty() || days.back().date != day) days.push_back({std::move(day), {}});
    days.back().digit_sets.push_back(solved.Text(1));
  }
  return days;
}

std::vector<DaySolved> ScanSolvedByDay(Database& database, std::string_view mode) {
  // The day a question counts for, as the player's clock showed it when it was recorded.
  Statement solved(
      database,
      "SELECT DISTINCT COALESCE(q.local_date, "
      "  date(q.dealt_ms / 1000, 'unixepoch', 'localtime')) AS day, q.digit_set "
      "FROM usable_questions AS q WHERE q.mode = ?1 AND EXISTS "
      "  (SELECT 1 FROM usable_checks AS c WHERE c.question_id = q.id AND c.correct = 1) "
      "ORDER BY day, q.digit_set");
  solved.Bind(1, mode);
  std::vector<DaySolved> days;
  while (solved.Step()) {
    std::string day = solved.Text(0);
    if (days.empty() || days.back().date != day) days.push_back({std::move(day), {}});
    days.back().digit_sets.push_back(solved.Text(1));
  }
  return days;
}

}  // namespace zunoria::records
