// The running totals 成績 reads agree with a full scan of every question and check, for
// histories of every shape, whether the writer kept them from the start or the migration filled
// them from a file written before they existed.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "records/queries.h"
#include "records/records_store.h"
#include "records/sqlite_db.h"
#include "records/stored_values.h"
#include "tests/records/store_test_support.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using records::RecordsStore;
using records_test::At;
using records_test::RawFile;

// In seconds, the unit At() takes. The zone used here has no clock changes, so adding a whole kDay
// lands on the same local time of a later date.
constexpr double kDay = 24 * 3600;

// Questions of normal play, `count` of them from `seed`: some missed, some solved after wrong
// checks, a few solved twice, hints and 解答例 here and there.
void PlayNormal(RecordsStore& store, int count, unsigned seed, double start = 0) {
  // So few classes that a digit set dealt again can be solved with a class it already has; "c9"
  // below is kept for second solves.
  static const char* const kClasses[] = {"c0", "c1", "c2"};
  // A seed gives the same history on every run with one standard library. Adding or removing a
  // draw below shifts every later one and so changes the whole history.
  std::mt19937 random(seed);
  double t = start;
  for (int i = 0; i < count; ++i) {
    std::string digits = "123456789";
    std::shuffle(digits.begin(), digits.end(), random);
    digits.resize(4);
    const std::optional<int> answers =
        random() % 5 == 0 ? std::nullopt : std::optional<int>(1 + static_cast<int>(random() % 6));
    const auto question = store.DealQuestion({digits, At(t), "normal", {}, answers});
    if (random() % 4 == 0) store.RecordHintStep(question, 1, At(t + 1));
    if (random() % 7 == 0) store.RecordExampleOpened(question, At(t + 2));
    // From 1 to about 62.8 seconds. Dividing by 97 puts most times off the tenths: a draw of 50
    // gives 1.515..., which the totals can hold only to the nearest tenth.
    const double seconds = 1 + static_cast<double>(random() % 6000) / 97;
    // None to two wrong checks, at half the solve time, so a total that took a wrong check for a
    // solve would come out too low.
    for (int wrong = static_cast<int>(random() % 3); wrong > 0; --wrong) {
      store.RecordCheck({question, At(t + 1), "1+2", "不正解:3", false, seconds / 2, ""});
    }
    if (random() % 6 != 0) {
      store.RecordCheck(
          {question, At(t + seconds), "x", "正解", true, seconds, kClasses[random() % 3]});
      // The second solve is a second slower than the first, so it may add a found answer but must
      // leave the question's solve time alone.
      if (random() % 5 == 0) {
        store.RecordCheck({question, At(t + seconds + 1), "y", "正解", true, seconds + 1, "c9"});
      }
    }
    // Past the last record of this question, at most t + seconds + 1, so times only rise. A
    // question takes under 68 seconds, so even 300 of them end within six hours of 18:00, before
    // the local day turns.
    t += seconds + 5;
  }
}

// A correct check with fewer seconds than the question's first: the least counts.
void SolvedFasterLater(RecordsStore& store) {
  const auto question = store.DealQuestion({"1357", At(0), "normal", {}, 3});
  store.RecordCheck({question, At(30), "a", "正解", true, 30.0, "a"});
  // Recorded later but with fewer seconds, so the time already kept must be replaced, not added
  // to.
  store.RecordCheck({question, At(31), "b", "正解", true, 12.34, "b"});
  // A second question makes the mean tell the cases apart: (12.34 + 5) / 2 = 8.67 with the least
  // time, 17.5 if the first one stayed.
  const auto other = store.DealQuestion({"2468", At(40), "normal", {}, 3});
  store.RecordCheck({other, At(45), "c", "正解", true, 5.0, "c"});
}

// Time attacks on several days, two of them unfinished, with missed questions.
void AttacksOverDays(RecordsStore& store) {
  std::mt19937 random(7);
  for (int day = 0; day < 5; ++day) {
    for (int a = 0; a < 3; ++a) {
      // The three attacks of a day start at 18:00, 18:05 and 18:10 local time, well clear of
      // midnight.
      const double start = day * kDay + a * 300;
      const auto attack = store.StartAttack(At(start));
      int solved = 0;
      for (int q = 0; q < 6; ++q) {
        // The answer counts run 1, 2, 3, 4, 1, 2 over the six questions, so the groups by answer
        // count differ in size and in times.
        const auto question = store.DealQuestion(
            {"1234", At(start + q * 9), "time_attack", attack, 1 + static_cast<int>(q % 4)});
        if (random() % 3 != 0) {
          // The last question is dealt at 45 seconds and checked at 49, before the attack finishes
          // at 60.
          store.RecordCheck(
              {question, At(start + q * 9 + 4), "1+2+3+4", "正解", true, 4.0 + q, "k"});
          ++solved;
        }
      }
      // Leaves the third attack of days 1 and 3 running, so 13 of the 15 are finished.
      if (a != 2 || day % 2 == 0) store.FinishAttack(attack, solved, At(start + 60));
    }
  }
}

// Today's five on three days, one of them not completed, and practice.
void DailyPlays(RecordsStore& store) {
  for (int day = 0; day < 3; ++day) {
    // Both modes deal the same digits at the same times, so only the mode keeps their solved days
    // apart.
    for (const std::string_view mode : {records::mode::kDailyFive, records::mode::kDailyPractice}) {
      for (int q = 0; q < 5; ++q) {
        const auto question = store.DealQuestion(
            {"123" + std::to_string(q + 4), At(day * kDay + q * 20), std::string(mode), {}, 2});
        // Day 1 lacks 1237 in both modes and so lists four digit sets where the other days list
        // five.
        if (day != 1 || q != 3) {
          store.RecordCheck({question, At(day * kDay + q * 20 + 7), "x", "正解", true, 7.0, "x"});
        }
      }
    }
  }
}

struct HistoryCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::function<void(RecordsStore&)> play;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HistoryCase; without it a failure would show the struct as raw bytes.
void PrintTo(const HistoryCase& c, std::ostream* out) { *out << c.name; }

class RunningTotalsTest : public ::testing::TestWithParam<HistoryCase> {
 protected:
  // POSIX writes zones east of UTC with a minus sign. Declared first, it is in force before the
  // other members are made and until they are gone.
  records_test::ScopedZone zone_{"JST-9"};
  settings_test::TempDir dir_;
  // Built from dir_, so it must be declared after it.
  std::filesystem::path file_ = dir_ / "records.sqlite3";
};

// Opens a connection of its own, so call it once the store is closed. A failed ASSERT leaves only
// this function.
void ExpectSameFigures(const std::filesystem::path& file) {
  records::Database database(file);
  // The queries read through the checked views the store's own connection defines.
  records::DefineUsableViews(database);
  // 18:01:40 on the third local day, a day on which AttacksOverDays has attacks, so today's best
  // is compared with a value there and with none in histories without attacks.
  const records::TimePoint now = At(2 * kDay + 100);
  const records::Statistics kept = records::QueryStatistics(database, now);
  const records::Statistics scan = records::ScanStatistics(database, now);
  EXPECT_EQ(kept.questions_dealt, scan.questions_dealt);
  EXPECT_EQ(kept.questions_solved, scan.questions_solved);
  EXPECT_EQ(kept.hint_steps, scan.hint_steps);
  EXPECT_EQ(kept.example_openings, scan.example_openings);
  EXPECT_EQ(kept.attacks_finished, scan.attacks_finished);
  // Has to stop here on a mismatch, as the values are dereferenced below; an empty history has
  // neither.
  ASSERT_EQ(kept.mean_solve_seconds.has_value(), scan.mean_solve_seconds.has_value());
  if (scan.mean_solve_seconds) {
    EXPECT_NEAR(*kept.mean_solve_seconds, *scan.mean_solve_seconds, 1e-6);
    // Kept by tenth of a second: within half of one.
    EXPECT_NEAR(*kept.median_solve_seconds, *scan.median_solve_seconds, 0.05);
  }
  ASSERT_EQ(kept.solve_time_by_answers.size(), scan.solve_time_by_answers.size());
  for (std::size_t k = 0; k < scan.solve_time_by_answers.size(); ++k) {
    const auto& a = kept.solve_time_by_answers[k];
    const auto& b = scan.solve_time_by_answers[k];
    EXPECT_EQ(a.answer_count, b.answer_count);
    EXPECT_EQ(a.solved, b.solved);
    EXPECT_NEAR(a.mean_seconds, b.mean_seconds, 1e-6);
    EXPECT_NEAR(a.median_seconds, b.median_seconds, 0.05);
  }
  ASSERT_EQ(kept.attacks_by_date.size(), scan.attacks_by_date.size());
  for (std::size_t k = 0; k < scan.attacks_by_date.size(); ++k) {
    EXPECT_EQ(kept.attacks_by_date[k].date, scan.attacks_by_date[k].date);
    EXPECT_EQ(kept.attacks_by_date[k].attacks, scan.attacks_by_date[k].attacks);
    EXPECT_EQ(kept.attacks_by_date[k].best, scan.attacks_by_date[k].best);
    EXPECT_NEAR(kept.attacks_by_date[k].mean, scan.attacks_by_date[k].mean, 1e-9);
  }
  // Compares the attack itself, so a different pick among equal counts fails too; -1 stands for no
  // attack.
  const auto id = [](const std::optional<records::AttackSummary>& a) {
    return a ? a->id.value : -1;
  };
  EXPECT_EQ(id(kept.best_attack), id(scan.best_attack));
  EXPECT_EQ(id(kept.today_attack), id(scan.today_attack));
  EXPECT_EQ(kept.top_attacks.size(), scan.top_attacks.size());
  ASSERT_EQ(kept.completed_questions.size(), scan.completed_questions.size());
  for (std::size_t k = 0; k < scan.completed_questions.size(); ++k) {
    EXPECT_EQ(kept.completed_questions[k].digit_set, scan.completed_questions[k].digit_set);
    EXPECT_EQ(kept.completed_questions[k].answer_count, scan.completed_questions[k].answer_count);
  }
  for (const std::string_view mode : {records::mode::kNormal, records::mode::kTimeAttack,
                                      records::mode::kDailyFive, records::mode::kDailyPractice}) {
    const auto a = records::QuerySolvedByDay(database, mode);
    const auto b = records::ScanSolvedByDay(database, mode);
    ASSERT_EQ(a.size(), b.size()) << mode;
    for (std::size_t k = 0; k < b.size(); ++k) {
      EXPECT_EQ(a[k].date, b[k].date) << mode;
      EXPECT_EQ(a[k].digit_sets, b[k].digit_sets) << mode;
    }
  }
}

TEST_P(RunningTotalsTest, KeptByTheWriterAgreeWithAFullScan) {
  {
    // The inner scope destroys the store, which writes out what it still holds before the file is
    // read.
    RecordsStore store(file_);
    GetParam().play(store);
  }
  ExpectSameFigures(file_);
}

TEST_P(RunningTotalsTest, FilledByTheMigrationAgreeWithAFullScan) {
  {
    RecordsStore store(file_);
    GetParam().play(store);
  }
  // Back to the file as the version before wrote it: no totals at all.
  RawFile(file_).Execute(
      "DROP TABLE totals; DROP TABLE solve_times; DROP TABLE attack_days; DROP INDEX "
      "attacks_by_day; DROP TABLE solved_days; PRAGMA user_version = 2");
  {
    // Opening the file at version 2 makes the store create and fill the dropped tables again.
    RecordsStore store(file_);
    store.Flush();
    ASSERT_TRUE(store.availability().available()) << store.availability().detail;
    // And recorded on top of the filled totals.
    PlayNormal(store, 20, 99, 10 * kDay);
  }
  ExpectSameFigures(file_);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, RunningTotalsTest,
    ::testing::Values(HistoryCase{"empty", [](RecordsStore&) {}},
                      HistoryCase{"normal_play", [](RecordsStore& s) { PlayNormal(s, 300, 1); }},
                      HistoryCase{"solved_faster_later", SolvedFasterLater},
                      HistoryCase{"attacks_over_days", AttacksOverDays},
                      HistoryCase{"todays_five_and_practice", DailyPlays},
                      HistoryCase{"everything",
                                  [](RecordsStore& s) {
                                    // Each part starts again at At(0), so rows are not in time
                                    // order, and 1234 gathers class "k" from the attacks and "x"
                                    // from the daily modes.
                                    PlayNormal(s, 200, 2);
                                    AttacksOverDays(s);
                                    DailyPlays(s);
                                    SolvedFasterLater(s);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zunoria
