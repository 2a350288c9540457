/*
 * Turns queued records into rows of the records database and updates the running totals beside
 * them. Write passes each record to the overload for its type. Starting an attack or dealing a
 * question stores the new row's id under the caller's handle, and later records find their row
 * through that handle, so these two must be written first. Checks, hint steps, openings, times
 * shown and attack ends whose handle is not remembered are dropped. Both handle maps are cut to a
 * fixed size, so a very old handle stops working.
 */
#include "records/record_writer.h"

#include <algorithm>
#include <utility>

namespace zunoria::records {
namespace {

// What a check, or a question's time on screen, records as its seconds: a caller's clock can
// still give anything.
double SaneSeconds(double seconds) {
  if (!(seconds > 0)) return 0;  // negative, or not a number
  // Infinity ends here too and becomes kLongestSeconds.
  return std::min(seconds, kLongestSeconds);
}

// Erases from begin(), so the entry lost first is the one with the lowest key: that is the oldest
// only while handles are given out in rising order.
template <typename Map>
void ForgetOldest(Map& map, std::size_t keep) {
  while (map.size() > keep) map.erase(map.begin());
}

}  // namespace

// The cast cuts toward zero, so a fraction of a millisecond is lost.
std::int64_t Milliseconds(TimePoint at) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
}

TimePoint FromMilliseconds(std::int64_t ms) {
  // The clock's ticks are finer than milliseconds and overflow sooner: a time it cannot hold
  // comes out as the nearest it can.
  using std::chrono::milliseconds;
  // Casting to the coarser unit cuts toward zero, so both limits lie inside the clock's range and
  // the last conversion below cannot overflow.
  constexpr auto kLatest = std::chrono::duration_cast<milliseconds>(Clock::duration::max());
  constexpr auto kEarliest = std::chrono::duration_cast<milliseconds>(Clock::duration::min());
  if (ms > kLatest.count()) return TimePoint::max();
  if (ms < kEarliest.count()) return TimePoint::min();
  return TimePoint(std::chrono::duration_cast<Clock::duration>(milliseconds(ms)));
}

// "6481" and "1864" both give "1468", so the same digits in another order count as one question.
std::string DigitSet(std::string_view digits) {
  std::string set(digits);
  std::sort(set.begin(), set.end());
  return set;
}

// Each statement is prepared once here and reused for every record. An unknown answer_count is
// read as -1, because a null would never meet the ON CONFLICT of solve_times and each solve would
// get a row of its own.
RecordWriter::RecordWriter(Database& database)
    : database_(database),
      insert_attack_(database, "INSERT INTO attacks (started_ms, local_date) VALUES (?1, ?2)"),
      finish_attack_(database, "UPDATE attacks SET finished_ms = ?2, count = ?3 WHERE id = ?1"),
      insert_question_(database,
                       "INSERT INTO questions (digits, digit_set, dealt_ms, mode, attack_id, "
                       "answer_count, local_date) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
      insert_check_(database,
                    "INSERT INTO checks (question_id, checked_ms, answer, verdict, correct, "
                    "seconds, answer_class) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
      insert_found_answer_(database,
                           "INSERT OR IGNORE INTO found_answers (digit_set, answer_class, answer, "
                           "found_ms, check_id) VALUES (?1, ?2, ?3, ?4, ?5)"),
      insert_hint_step_(database,
                        "INSERT INTO hint_steps (question_id, shown_ms, step) VALUES (?1, ?2, ?3)"),
      insert_example_opening_(
          database, "INSERT INTO example_openings (question_id, opened_ms) VALUES (?1, ?2)"),
      keep_time_shown_(database, "INSERT OR REPLACE INTO question_times VALUES (?1, ?2)"),
      count_question_(database, "UPDATE totals SET questions = questions + 1 WHERE id = 1"),
      count_hint_step_(database, "UPDATE totals SET hint_steps = hint_steps + 1 WHERE id = 1"),
      count_example_opening_(
          database, "UPDATE totals SET example_openings = example_openings + 1 WHERE id = 1"),
      solved_before_(database,
                     "SELECT MIN(seconds) FROM checks WHERE question_id = ?1 AND correct = 1"),
      question_facts_(database,
                      "SELECT COALESCE(answer_count, -1), mode, "
                      "  COALESCE(local_date, date(dealt_ms / 1000, 'unixepoch', 'localtime')), "
                      "  digit_set FROM questions WHERE id = ?1"),
      add_solve_time_(database,
                      "INSERT INTO solve_times VALUES (?1, ?2, 1, ?3) "
                      "ON CONFLICT (answer_count, tenths) DO UPDATE "
                      "SET solved = solved + 1, seconds = seconds + excluded.seconds"),
      drop_solve_time_(database,
                       "UPDATE solve_times SET solved = solved - 1, seconds = seconds - ?3 "
                       "WHERE answer_count = ?1 AND tenths = ?2"),
      add_solved_day_(database, "INSERT OR IGNORE INTO solved_days VALUES (?1, ?2, ?3)"),
      attack_day_(database, "SELECT local_date FROM attacks WHERE id = ?1"),
      // Counted again from the day's own attacks: a few rows, whatever finished before.
      count_attack_day_(database,
                        "REPLACE INTO attack_days SELECT ?1, COUNT(*), MAX(count), SUM(count) "
                        "FROM attacks WHERE local_date = ?1 AND count IS NOT NULL") {}

void RecordWriter::Write(const PendingRecord& record) {
  // A new record type needs its own overload, or this call does not compile.
  std::visit([this](const auto& r) { (*this)(r); }, record);
}

std::optional<std::int64_t> RecordWriter::AttackRow(AttackHandle attack) const {
  const auto found = attack_rows_.find(attack.value);
  if (found == attack_rows_.end()) return std::nullopt;
  return found->second;
}

std::size_t RecordWriter::Remembered() const { return attack_rows_.size() + question_rows_.size(); }

std::optional<std::int64_t> RecordWriter::QuestionRow(QuestionHandle question) const {
  const auto found = question_rows_.find(question.value);
  if (found == question_rows_.end()) return std::nullopt;
  return found->second.row;
}

void RecordWriter::operator()(const AttackStarted& record) {
  insert_attack_.Bind(1, Milliseconds(record.at)).Bind(2, record.local_date).Run();
  // Read straight after the insert: another insert on this connection would change the id.
  attack_rows_[record.attack.value] = database_.LastInsertId();
  ForgetOldest(attack_rows_, kRememberedAttacks);
}

void RecordWriter::operator()(const AttackFinished& record) {
  const auto row = AttackRow(record.attack);
  if (!row) return;
  finish_attack_.Bind(1, *row)
      .Bind(2, Milliseconds(record.at))
      .Bind(3, std::int64_t{record.count})
      .Run();
  // The day is the one stored when the attack started, so an attack that runs past midnight counts
  // on its first day.
  attack_day_.Bind(1, *row);
  const bool found = attack_day_.Step() && !attack_day_.IsNull(0);
  const std::string day = found ? attack_day_.Text(0) : std::string();
  attack_day_.Reset();
  // Has to follow the update above, since only attacks with a count are included. Counts of 3, 5
  // and 4 on one day give 3 attacks, best 5, sum 12.
  if (found) count_attack_day_.Bind(1, day).Run();
}

// An attack handle no longer remembered is stored as null: the question itself is still recorded.
void RecordWriter::operator()(const QuestionDealt& record) {
  const DealtQuestion& dealt = record.dealt;
  std::string digit_set = DigitSet(dealt.digits);
  std::optional<std::int64_t> answer_count;
  if (dealt.answer_count) answer_count = *dealt.answer_count;
  insert_question_.Bind(1, dealt.digits)
      .Bind(2, digit_set)
      .Bind(3, Milliseconds(dealt.at))
      .Bind(4, dealt.mode)
      .Bind(5, dealt.attack ? AttackRow(dealt.attack) : std::nullopt)
      .Bind(6, answer_count)
      .Bind(7, record.local_date)
      .Run();
  // The sorted digits are kept with the row id, so a found answer can be filed without reading the
  // question back.
  question_rows_[record.question.value] = {database_.LastInsertId(), std::move(digit_set)};
  ForgetOldest(question_rows_, kRememberedQuestions);
  count_question_.Run();
}

void RecordWriter::operator()(const CheckMade& record) {
  const Check& check = record.check;
  const auto question = QuestionRow(check.question);
  if (!question) return;
  const double seconds = SaneSeconds(check.seconds);
  // Must run before the check is inserted. CountSolve looks up the least seconds already stored,
  // and would otherwise find this very check and count nothing.
  if (check.correct) CountSolve(*question, seconds);
  insert_check_.Bind(1, *question)
      .Bind(2, Milliseconds(check.at))
      .Bind(3, check.answer)
      .Bind(4, check.verdict)
      .Bind(5, std::int64_t{check.correct ? 1 : 0})
      .Bind(6, seconds);
  if (check.correct && !check.answer_class.empty()) {
    insert_check_.Bind(7, check.answer_class);
  } else {
    // SQLite keeps bound values across a reset, so the null is set outright lest an earlier
    // check's class remain.
    insert_check_.BindNull(7);
  }
  insert_check_.Run();
  if (!check.correct || check.answer_class.empty()) return;
  // at() cannot throw: QuestionRow found the handle above and nothing has been erased since. The
  // last insert id is the check's, because CountSolve's own inserts came before it.
  insert_found_answer_.Bind(1, question_rows_.at(check.question.value).digit_set)
      .Bind(2, check.answer_class)
      .Bind(3, check.answer)
      .Bind(4, Milliseconds(check.at))
      .Bind(5, database_.LastInsertId())
      .Run();
}

void RecordWriter::operator()(const HintStepShown& record) {
  const auto question = QuestionRow(record.question);
  if (!question) return;
  insert_hint_step_.Bind(1, *question)
      .Bind(2, Milliseconds(record.at))
      .Bind(3, std::int64_t{record.step})
      .Run();
  count_hint_step_.Run();
}

void RecordWriter::operator()(const ExampleOpened& record) {
  const auto question = QuestionRow(record.question);
  if (!question) return;
  insert_example_opening_.Bind(1, *question).Bind(2, Milliseconds(record.at)).Run();
  count_example_opening_.Run();
}

void RecordWriter::operator()(const QuestionShown& record) {
  const auto question = QuestionRow(record.question);
  if (!question) return;
  keep_time_shown_.Bind(1, *question).Bind(2, SaneSeconds(record.seconds)).Run();
}

// Keeps one solve time per question in solve_times. A first solve in 12.34 seconds adds to the row
// for 123 tenths; a later correct check at 8.07 takes it out of there and adds it to 80; one at 20
// changes nothing.
void RecordWriter::CountSolve(std::int64_t question, double seconds) {
  // A question's solve time is the least of its correct checks' seconds.
  solved_before_.Bind(1, question);
  std::optional<double> before;
  // MIN over no rows still yields one row, holding null, so before stays empty on a first solve.
  if (solved_before_.Step()) before = solved_before_.OptionalReal(0);
  solved_before_.Reset();
  if (before && *before <= seconds) return;

  question_facts_.Bind(1, question);
  if (!question_facts_.Step()) {
    question_facts_.Reset();
    return;
  }
  const std::int64_t answer_count = question_facts_.Integer(0);
  const std::string mode = question_facts_.Text(1);
  const std::string day = question_facts_.Text(2);
  const std::string digit_set = question_facts_.Text(3);
  // The columns are copied out above because a reset ends the row they belong to.
  question_facts_.Reset();

  // Tenths as SQLite's CAST of the same product rounds them, so the totals filled by the
  // migration and these meet in the same rows.
  const auto tenths = [](double s) { return static_cast<std::int64_t>(s * 10); };
  if (before) {
    // Uses the old time exactly as stored, so it reaches the row that time was added to.
    drop_solve_time_.Bind(1, answer_count).Bind(2, tenths(*before)).Bind(3, *before).Run();
  } else if (mode == mode::kDailyFive || mode == mode::kDailyPractice) {
    // Only a first solve gets here, and the day is the one the question was dealt on, not the day
    // of the check.
    add_solved_day_.Bind(1, mode).Bind(2, day).Bind(3, digit_set).Run();
  }
  add_solve_time_.Bind(1, answer_count).Bind(2, tenths(seconds)).Bind(3, seconds).Run();
}

}  // namespace zunoria::records
