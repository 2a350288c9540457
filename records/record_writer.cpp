#include "records/record_writer.h"

#include <algorithm>
#include <utility>

namespace zunoria::records {
namespace {

// What a check records as its seconds: a caller's clock can still give anything.
double SaneSeconds(double seconds) {
  if (!(seconds > 0)) return 0;  // negative, or not a number
  return std::min(seconds, kLongestSeconds);
}

template <typename Map>
void ForgetOldest(Map& map, std::size_t keep) {
  while (map.size() > keep) map.erase(map.begin());
}

}  // namespace

std::int64_t Milliseconds(TimePoint at) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
}

TimePoint FromMilliseconds(std::int64_t ms) {
  // The clock's ticks are finer than milliseconds and overflow sooner: a time it cannot hold
  // comes out as the nearest it can.
  using std::chrono::milliseconds;
  constexpr auto kLatest = std::chrono::duration_cast<milliseconds>(Clock::duration::max());
  constexpr auto kEarliest = std::chrono::duration_cast<milliseconds>(Clock::duration::min());
  if (ms > kLatest.count()) return TimePoint::max();
  if (ms < kEarliest.count()) return TimePoint::min();
  return TimePoint(std::chrono::duration_cast<Clock::duration>(milliseconds(ms)));
}

std::string DigitSet(std::string_view digits) {
  std::string set(digits);
  std::sort(set.begin(), set.end());
  return set;
}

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
          database, "INSERT INTO example_openings (question_id, opened_ms) VALUES (?1, ?2)") {}

void RecordWriter::Write(const PendingRecord& record) {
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
}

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
  question_rows_[record.question.value] = {database_.LastInsertId(), std::move(digit_set)};
  ForgetOldest(question_rows_, kRememberedQuestions);
}

void RecordWriter::operator()(const CheckMade& record) {
  const Check& check = record.check;
  const auto question = QuestionRow(check.question);
  if (!question) return;
  insert_check_.Bind(1, *question)
      .Bind(2, Milliseconds(check.at))
      .Bind(3, check.answer)
      .Bind(4, check.verdict)
      .Bind(5, std::int64_t{check.correct ? 1 : 0})
      .Bind(6, SaneSeconds(check.seconds));
  if (check.correct && !check.answer_class.empty()) {
    insert_check_.Bind(7, check.answer_class);
  } else {
    insert_check_.BindNull(7);
  }
  insert_check_.Run();
  if (!check.correct || check.answer_class.empty()) return;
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
}

void RecordWriter::operator()(const ExampleOpened& record) {
  const auto question = QuestionRow(record.question);
  if (!question) return;
  insert_example_opening_.Bind(1, *question).Bind(2, Milliseconds(record.at)).Run();
}

}  // namespace zunoria::records
