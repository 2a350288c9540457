// The records waiting to be written, and the prepared statements that write them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "records/record_types.h"
#include "records/sqlite_db.h"

namespace zunoria::records {

struct AttackStarted {
  AttackHandle attack;
  TimePoint at;
  std::string local_date;  // the day it counts for
};
struct AttackFinished {
  AttackHandle attack;
  int count = 0;
  TimePoint at;
};
struct QuestionDealt {
  QuestionHandle question;
  DealtQuestion dealt;
  std::string local_date;  // the day it counts for
};
struct CheckMade {
  Check check;
};
struct HintStepShown {
  QuestionHandle question;
  int step = 0;
  TimePoint at;
};
struct ExampleOpened {
  QuestionHandle question;
  TimePoint at;
};
struct QuestionShown {
  QuestionHandle question;
  double seconds = 0;  // on screen, by a steady clock
};

using PendingRecord = std::variant<AttackStarted, AttackFinished, QuestionDealt, CheckMade,
                                   HintStepShown, ExampleOpened, QuestionShown>;

std::int64_t Milliseconds(TimePoint at);
TimePoint FromMilliseconds(std::int64_t milliseconds);
// The digits in ascending order: one key for every dealing of the same four digits.
std::string DigitSet(std::string_view digits);

class RecordWriter {
 public:
  explicit RecordWriter(Database& database);

  // Inside the caller's transaction.
  void Write(const PendingRecord& record);

  // The file's id of an attack written in this run.
  std::optional<std::int64_t> AttackRow(AttackHandle attack) const;

  // How many questions and attacks of this run it remembers the rows of.
  std::size_t Remembered() const;

 private:
  void operator()(const AttackStarted& record);
  void operator()(const AttackFinished& record);
  void operator()(const QuestionDealt& record);
  void operator()(const CheckMade& record);
  void operator()(const HintStepShown& record);
  void operator()(const ExampleOpened& record);
  void operator()(const QuestionShown& record);
  std::optional<std::int64_t> QuestionRow(QuestionHandle question) const;
  // Keeps the running totals of a correct check taking `seconds`, before it is written.
  void CountSolve(std::int64_t question, double seconds);

  Database& database_;
  Statement insert_attack_;
  Statement finish_attack_;
  Statement insert_question_;
  Statement insert_check_;
  Statement insert_found_answer_;
  Statement insert_hint_step_;
  Statement insert_example_opening_;
  Statement keep_time_shown_;
  // The running totals.
  Statement count_question_;
  Statement count_hint_step_;
  Statement count_example_opening_;
  Statement solved_before_;
  Statement question_facts_;
  Statement add_solve_time_;
  Statement drop_solve_time_;
  Statement add_solved_day_;
  Statement attack_day_;
  Statement count_attack_day_;
  struct QuestionRowOf {
    std::int64_t row = 0;
    std::string digit_set;
  };
  // The latest questions and attacks of this run, by handle; handles only grow, so the first
  // entry is the oldest. The game records a question's checks, hints and 解答例 while it is on
  // screen, and an attack's end and review right after it is played: a few of each are plenty,
  // and a long run's maps stay small. A record naming a forgotten handle is dropped as one
  // naming an unknown handle is.
  static constexpr std::size_t kRememberedQuestions = 64;
  static constexpr std::size_t kRememberedAttacks = 16;
  std::map<std::uint64_t, std::int64_t> attack_rows_;
  std::map<std::uint64_t, QuestionRowOf> question_rows_;
};

}  // namespace zunoria::records
