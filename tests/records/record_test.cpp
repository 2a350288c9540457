// Every kind of record is written to a real file and read back, by the store after a restart
// and by a connection of its own; the figures the statistics window and the review show.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "records/record_writer.h"
#include "records/records_store.h"
#include "records/schema.h"
#include "tests/records/store_test_support.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using records::AttackId;
using records::Check;
using records::DealtQuestion;
using records::RecordsStore;
using records_test::At;
using records_test::RawFile;

// Records play through RecordsStore and checks what comes back, from the same store, from one
// opened later on the same file, or from plain SQL through RawFile. Times are offsets in seconds
// from one fixed moment, passed through At, and the time zone is fixed too, so durations, rankings
// and local dates can be stated exactly. Most expected figures follow from the small histories
// each test plays, which makes the order and times of those calls part of the expectation.
constexpr double kHour = 3600;

class RecordTest : public ::testing::Test {
 protected:
  // Local dates are the player's: nine hours east of UTC the fixed morning (09:00 UTC) is
  // 18:00, and the day turns six hours later.
  records_test::ScopedZone zone_{"JST-9"};
  // Declared before file_, whose initial value is a path inside it.
  settings_test::TempDir dir_;
  std::filesystem::path file_ = dir_ / "records.sqlite3";
};

// One time attack of three questions and one question of normal play, as the game records them.
void PlayOneOfEach(RecordsStore& store) {
  // The attack comes first because its handle ties the three questions to it; the normal question
  // below passes an empty one instead.
  const auto attack = store.StartAttack(At(0));
  const auto first = store.DealQuestion({"6481", At(0), "time_attack", attack, 5});
  store.RecordCheck({first, At(4), "6+8-4", "不正解:10", false, 4.0, ""});  // not yet 10
  store.RecordCheck({first, At(9), "(6-1)*8/4", "正解", true, 9.0, "(6-1)*8/4"});
  const auto second = store.DealQuestion({"1234", At(9), "time_attack", attack, 5});
  store.RecordCheck({second, At(12), "1+2+3+4", "正解", true, 3.0, "1+2+3+4"});
  // Missed: the attack ends 20 seconds after it was dealt.
  store.DealQuestion({"2348", At(12), "time_attack", attack, 12});
  store.FinishAttack(attack, 2, At(32));

  const auto normal = store.DealQuestion({"4321", At(100), "normal", {}, 5});
  store.RecordHintStep(normal, 1, At(110));
  store.RecordHintStep(normal, 2, At(115));
  store.RecordExampleOpened(normal, At(120));
  // The typed answer and its class differ here, since multiplying by 1 adds nothing: 3*4-2*1 is
  // filed under 3*4-2.
  store.RecordCheck({normal, At(130), "3*4-2*1", "正解", true, 30.0, "3*4-2"});
}

TEST_F(RecordTest, EveryKindIsWrittenAndReadBackAfterARestart) {
  {
    RecordsStore store(file_);
    PlayOneOfEach(store);
  }
  RawFile raw(file_);
  EXPECT_EQ(raw.Text("SELECT group_concat(digits || ':' || mode || ':' || "
                     "ifnull(attack_id, '-') || ':' || ifnull(answer_count, '-'), ' ') "
                     "FROM (SELECT * FROM questions ORDER BY id)"),
            "6481:time_attack:1:5 1234:time_attack:1:5 2348:time_attack:1:12 4321:normal:-:5");
  EXPECT_EQ(raw.Text("SELECT group_concat(answer || '|' || verdict || '|' || correct || '|' || "
                     "seconds || '|' || ifnull(answer_class, '-'), ' ') "
                     "FROM (SELECT * FROM checks ORDER BY id)"),
            "6+8-4|不正解:10|0|4.0|- (6-1)*8/4|正解|1|9.0|(6-1)*8/4 1+2+3+4|正解|1|3.0|1+2+3+4 "
            "3*4-2*1|正解|1|30.0|3*4-2");
  EXPECT_EQ(raw.Text("SELECT group_concat(step, ',') FROM (SELECT * FROM hint_steps ORDER BY id)"),
            "1,2");
  EXPECT_EQ(raw.Integer("SELECT COUNT(*) FROM example_openings"), 1);
  EXPECT_EQ(raw.Text("SELECT started_ms || '-' || finished_ms || ':' || count FROM attacks"),
            "1797757200000-1797757232000:2");
  EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");

  RecordsStore store(file_);
  const records::Statistics statistics = store.ReadStatistics(At(200));
  EXPECT_TRUE(store.availability().available()) << store.availability().detail;
  EXPECT_EQ(statistics.questions_dealt, 4);
  EXPECT_EQ(statistics.questions_solved, 3);
  ASSERT_TRUE(statistics.mean_solve_seconds && statistics.median_solve_seconds);
  EXPECT_DOUBLE_EQ(*statistics.mean_solve_seconds, 14.0);  // 9, 3 and 30
  EXPECT_DOUBLE_EQ(*statistics.median_solve_seconds, 9.0);
  EXPECT_EQ(statistics.hint_steps, 2);
  EXPECT_EQ(statistics.example_openings, 1);
  EXPECT_EQ(statistics.attacks_finished, 1);
  ASSERT_TRUE(statistics.best_attack && statistics.today_attack);
  EXPECT_EQ(statistics.best_attack->count, 2);
  EXPECT_EQ(statistics.best_attack->started, At(0));
  EXPECT_EQ(statistics.today_attack->id, statistics.best_attack->id);
  ASSERT_EQ(statistics.solve_time_by_answers.size(), 1u);  // 2348 was missed
  EXPECT_EQ(statistics.solve_time_by_answers[0].answer_count, 5);
  EXPECT_EQ(statistics.solve_time_by_answers[0].solved, 3);
  EXPECT_EQ(store.BestAttackCount(), 2);

  const auto review = store.Review(statistics.best_attack->id);
  ASSERT_EQ(review.size(), 3u);
  EXPECT_EQ(review[0].digits, "6481");
  EXPECT_TRUE(review[0].solved);
  EXPECT_EQ(review[0].answer, "(6-1)*8/4");
  EXPECT_EQ(review[0].seconds, 9.0);
  EXPECT_EQ(review[1].answer, "1+2+3+4");
  EXPECT_EQ(review[2].digits, "2348");
  EXPECT_FALSE(review[2].solved);
  EXPECT_EQ(review[2].answer, "");
  EXPECT_EQ(review[2].answer_count, 12);
  EXPECT_EQ(review[2].seconds, 20.0);

  // 4321 and 1234 are one question: its found answers are shared, first found first.
  const auto found = store.FoundAnswers("2143");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].answer_class, "1+2+3+4");
  EXPECT_EQ(found[1].answer_class, "3*4-2");
  EXPECT_EQ(found[1].answer, "3*4-2*1");
  EXPECT_EQ(found[1].found, At(130));
}

TEST_F(RecordTest, TheReviewOfTheAttackJustPlayedNeedsNoRestart) {
  RecordsStore store(file_);
  // The handle returned here is passed straight to Review, without first looking up an AttackId in
  // the statistics.
  const auto attack = store.StartAttack(At(0));
  const auto question = store.DealQuestion({"1468", At(0), "time_attack", attack, 5});
  store.RecordCheck({question, At(7), "(1+4)*(8-6)", "正解", true, 7.0, "(1+4)*(8-6)"});
  store.DealQuestion({"2348", At(7), "time_attack", attack, 12});
  // Still running: the last question's time is not known yet.
  auto review = store.Review(attack);
  ASSERT_EQ(review.size(), 2u);
  EXPECT_EQ(review[0].answer, "(1+4)*(8-6)");
  // Empty rather than 0, so a running question cannot be taken for one that took no time.
  EXPECT_FALSE(review[1].seconds.has_value());
  store.FinishAttack(attack, 1, At(60));
  review = store.Review(attack);
  ASSERT_EQ(review.size(), 2u);
  // Dealt at 7 and cut off by the end at 60: 53 seconds.
  EXPECT_EQ(review[1].seconds, 53.0);
  // A handle that names no attack gives an empty review.
  EXPECT_TRUE(store.Review(records::AttackHandle{}).empty());
}

TEST_F(RecordTest, AttacksRankAndGroupByTheLocalDay) {
  RecordsStore store(file_);
  // Counts and start times (hours after 18:00 local on the 20th); the day turns at +6.
  const std::vector<std::pair<int, double>> attacks = {{3, 0},  {7, 1},  {7, 2}, {1, 3}, {5, 5.9},
                                                       {9, 6},  {2, 7},  {4, 8}, {6, 9}, {8, 10},
                                                       {3, 11}, {2, 12}, {1, 13}};
  // The attacks are entered in order of their start, which the last loop relies on. 5.9 hours is
  // 23:54 on the 20th and 6 hours is exactly midnight, so the pair tests both sides of the day's
  // turn.
  for (const auto& [count, hours] : attacks) {
    const auto attack = store.StartAttack(At(hours * kHour));
    store.FinishAttack(attack, count, At(hours * kHour + 60));
  }
  store.StartAttack(At(14 * kHour));  // never finished: ranked nowhere, counted nowhere

  const auto statistics = store.ReadStatistics(At(1));  // the 20th
  EXPECT_EQ(statistics.attacks_finished, 13);
  // Thirteen finished attacks are cut to ten; the ones left out are a 2 and both 1s.
  ASSERT_EQ(statistics.top_attacks.size(), 10u);
  std::vector<int> counts;
  for (const auto& attack : statistics.top_attacks) counts.push_back(attack.count);
  EXPECT_EQ(counts, (std::vector<int>{9, 8, 7, 7, 6, 5, 4, 3, 3, 2}));
  // Equal counts: the earlier attack first.
  EXPECT_EQ(statistics.top_attacks[2].started, At(1 * kHour));
  EXPECT_EQ(statistics.top_attacks[3].started, At(2 * kHour));
  EXPECT_EQ(statistics.best_attack->count, 9);
  // The 9 belongs to the next day, so the best of the 20th is 7, and of its two attacks with 7 the
  // earlier one counts.
  ASSERT_TRUE(statistics.today_attack);
  EXPECT_EQ(statistics.today_attack->count, 7);
  EXPECT_EQ(statistics.today_attack->started, At(1 * kHour));
  // Midnight itself already belongs to the 21st, whose best attack started at that very moment.
  EXPECT_EQ(store.ReadStatistics(At(6 * kHour)).today_attack->count, 9);
  // 48 hours later it is the 22nd, a day without attacks: there is no best, rather than a best of
  // 0.
  EXPECT_FALSE(store.ReadStatistics(At(48 * kHour)).today_attack.has_value());

  ASSERT_EQ(statistics.attacks_by_date.size(), 2u);
  EXPECT_EQ(statistics.attacks_by_date[0].date, "2026-12-20");
  EXPECT_EQ(statistics.attacks_by_date[0].attacks, 5);
  EXPECT_EQ(statistics.attacks_by_date[0].best, 7);
  // The five counts of the 20th are 3, 7, 7, 1 and 5, which add up to 23.
  EXPECT_DOUBLE_EQ(statistics.attacks_by_date[0].mean, 23.0 / 5);
  EXPECT_EQ(statistics.attacks_by_date[1].date, "2026-12-21");
  EXPECT_EQ(statistics.attacks_by_date[1].attacks, 8);
  EXPECT_EQ(statistics.attacks_by_date[1].best, 9);

  // Every finished attack, for reviewing again, the latest first.
  const auto every = store.Attacks();
  ASSERT_EQ(every.size(), attacks.size());
  for (std::size_t k = 0; k < every.size(); ++k) {
    // The list runs from the latest to the earliest, so entry 0 is compared with the last of the
    // 13 pairs, {1, 13}.
    const auto& [count, hours] = attacks[attacks.size() - 1 - k];
    EXPECT_EQ(every[k].count, count) << k;
    EXPECT_EQ(every[k].started, At(hours * kHour)) << k;
  }
}

// An attack from 23:59:41 to 00:00:44 counts for the day it started on, and stays on that day
// when the records are read in a zone where it started on another.
TEST_F(RecordTest, AnAttackAcrossMidnightCountsForTheDayItStarted) {
  const double midnight = 6 * kHour;  // the 21st begins
  {
    RecordsStore store(file_);
    const auto attack = store.StartAttack(At(midnight - 19));
    const auto question = store.DealQuestion({"1234", At(midnight - 19), "time_attack", attack, 5});
    store.RecordCheck({question, At(midnight + 30), "1+2+3+4", "正解", true, 49.0, "x"});
    store.FinishAttack(attack, 1, At(midnight + 44));
    EXPECT_EQ(store.ReadStatistics(At(midnight - 1)).today_attack->count, 1);
    EXPECT_FALSE(store.ReadStatistics(At(midnight + 50)).today_attack.has_value());
  }
  // Thirteen hours east of UTC the attack started at 03:59 on the 21st.
  records_test::ScopedZone east("NZST-13");
  RecordsStore store(file_);
  const auto statistics = store.ReadStatistics(At(midnight + 50));
  ASSERT_EQ(statistics.attacks_by_date.size(), 1u);
  EXPECT_EQ(statistics.attacks_by_date[0].date, "2026-12-20");
  EXPECT_FALSE(statistics.today_attack.has_value());
}

// A caller's clock can hand the store any seconds; what is written is a time a question could
// have been on screen.
TEST_F(RecordTest, ASolveTimeIsWrittenBetweenZeroAndAWeek) {
  // Earlier than it appeared, not a number, 57 years, and a plain one.
  const std::vector<double> given = {-5, std::nan(""), 1.81e9, 3.5};
  {
    RecordsStore store(file_);
    for (const double seconds : given) {
      const auto question = store.DealQuestion({"1234", At(0), "normal", {}, 5});
      store.RecordCheck({question, At(1), "1+2+3+4", "正解", true, seconds, "x"});
    }
    store.Flush();
    EXPECT_TRUE(store.availability().available()) << store.availability().detail;
  }
  EXPECT_EQ(RawFile(file_).Text("SELECT group_concat(seconds, ' ') FROM "
                                "(SELECT seconds FROM checks ORDER BY id)"),
            "0.0 0.0 604800.0 3.5");
}

// A missed question's time on screen is kept between 0 and a week as a check's is, and one
// another program stored out of range is passed over for the times dealt.
TEST_F(RecordTest, AMissedQuestionsTimeOnScreenIsKeptSane) {
  struct Case {
    double recorded;     // as the recorder gives it
    std::string stored;  // then as the file holds it, when another program changed it
    double reviewed;     // what the review shows
  };
  const std::vector<Case> cases = {
      {12.5, "", 12.5},   {-5, "", 0.0},         {std::nan(""), "", 0.0}, {1.81e9, "", 604800},
      {12.5, "-5", 51.0}, {12.5, "9e999", 51.0}, {12.5, "'soon'", 51.0},  {12.5, "4e7", 51.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.recorded) + " " + c.stored);
    std::filesystem::remove(file_);
    std::filesystem::remove(file_.string() + "-wal");
    AttackId id;
    {
      RecordsStore store(file_);
      const auto attack = store.StartAttack(At(0));
      const auto missed = store.DealQuestion({"2348", At(9), "time_attack", attack, 12});
      store.RecordTimeShown(missed, c.recorded);
      store.FinishAttack(attack, 0, At(60));
      store.Flush();
      id = store.Attacks().at(0).id;
    }
    if (!c.stored.empty()) {
      RawFile(file_).Execute("UPDATE question_times SET shown_seconds = " + c.stored);
    }
    RecordsStore store(file_);
    const auto review = store.Review(id);
    ASSERT_EQ(review.size(), 1u);
    EXPECT_EQ(review[0].seconds, std::optional<double>(c.reviewed));
  }
}

TEST_F(RecordTest, SolveTimesGroupByTheNumberOfAnswers) {
  RecordsStore store(file_);
  // {answer count, seconds of the first correct check}; a later correct check changes nothing.
  const std::vector<std::pair<int, double>> solves = {{1, 40}, {1, 20}, {5, 10}, {5, 4},
                                                      {5, 6},  {5, 30}, {12, 2}};
  double t = 0;
  for (const auto& [answer_count, seconds] : solves) {
    const auto question = store.DealQuestion({"1234", At(t), "normal", {}, answer_count});
    store.RecordCheck({question, At(t + seconds), "a", "正解", true, seconds, "a"});
    // If this check counted as well, the question would be solved twice and the means and medians
    // below would shift.
    store.RecordCheck({question, At(t + seconds + 1), "b", "正解", true, seconds + 1, "b"});
    // The longest solve takes 40 seconds, so a step of 100 keeps the questions from overlapping.
    t += 100;
  }
  store.DealQuestion({"5678", At(t), "normal", {}, 3});  // dealt, never solved
  const auto statistics = store.ReadStatistics(At(t));
  EXPECT_EQ(statistics.questions_solved, 7);
  // Over all groups the sorted times are 2, 4, 6, 10, 20, 30 and 40; the fourth of seven is 10.
  EXPECT_DOUBLE_EQ(*statistics.median_solve_seconds, 10.0);
  // The groups are 1, 5 and 12, in rising order. The unsolved question with 3 answers makes no
  // group of its own.
  ASSERT_EQ(statistics.solve_time_by_answers.size(), 3u);
  const auto& one = statistics.solve_time_by_answers[0];
  const auto& five = statistics.solve_time_by_answers[1];
  EXPECT_EQ(one.answer_count, 1);
  EXPECT_EQ(one.solved, 2);
  EXPECT_DOUBLE_EQ(one.mean_seconds, 30.0);
  EXPECT_DOUBLE_EQ(one.median_seconds, 30.0);  // an even count: between the middle two
  EXPECT_EQ(five.answer_count, 5);
  // 10, 4, 6 and 30 add up to 50, divided by 4.
  EXPECT_DOUBLE_EQ(five.mean_seconds, 12.5);
  // Sorted they are 4, 6, 10 and 30, so the median is halfway between 6 and 10.
  EXPECT_DOUBLE_EQ(five.median_seconds, 8.0);
  EXPECT_EQ(statistics.solve_time_by_answers[2].answer_count, 12);
}

TEST_F(RecordTest, FoundAnswersAreKeptForGoodAndCompleteAQuestion) {
  {
    RecordsStore store(file_);
    const auto first = store.DealQuestion({"1234", At(0), "normal", {}, 2});
    store.RecordCheck({first, At(5), "1+2+3+4", "正解", true, 5, "A"});
    store.RecordCheck({first, At(6), "4+3+2+1", "正解", true, 6, "A"});  // the same answer
    const auto other = store.DealQuestion({"1468", At(10), "normal", {}, 5});
    store.RecordCheck({other, At(15), "(4-1)*6-8", "正解", true, 5, "C"});
    // Two correct checks of one class count as one found answer, so 1234 has only one of its two,
    // and 1468 has one of five.
    EXPECT_TRUE(store.ReadStatistics(At(20)).completed_questions.empty());
    // The same digits in another order: B joins the A found earlier, and together they complete
    // the question.
    const auto again = store.DealQuestion({"3142", At(20), "normal", {}, 2});
    store.RecordCheck({again, At(25), "2*3+4*1", "正解", true, 5, "B"});
    const auto completed = store.ReadStatistics(At(30)).completed_questions;
    ASSERT_EQ(completed.size(), 1u);
    // The set is named by its digits in rising order, not by the 1234 or 3142 that happened to be
    // dealt.
    EXPECT_EQ(completed[0].digit_set, "1234");
    EXPECT_EQ(completed[0].answer_count, 2);
  }
  // Even with the checks gone the answers stay found.
  RawFile(file_).Execute("PRAGMA foreign_keys = ON; DELETE FROM checks");
  // The checks were deleted with foreign keys switched on, which SQLite normally leaves off for a
  // connection, so any cascade from them has run before this store opens the file.
  RecordsStore store(file_);
  const auto found = store.FoundAnswers("1234");
  ASSERT_EQ(found.size(), 2u);
  // Of the two texts in class A, the first one typed is kept.
  EXPECT_EQ(found[0].answer, "1+2+3+4");
  EXPECT_EQ(found[1].answer, "2*3+4*1");
  EXPECT_EQ(store.ReadStatistics(At(30)).completed_questions.size(), 1u);
  EXPECT_TRUE(store.FoundAnswers("5678").empty());
}

TEST_F(RecordTest, RecordsNamingNothingAreDropped) {
  RecordsStore store(file_);
  // Two kinds of bad reference are tried: an empty handle, and 999, which no question or attack
  // here has.
  store.RecordCheck({records::QuestionHandle{}, At(0), "1+2+3+4", "正解", true, 1, "A"});
  store.RecordCheck({records::QuestionHandle{999}, At(0), "1+2+3+4", "正解", true, 1, "A"});
  store.RecordHintStep(records::QuestionHandle{}, 1, At(0));
  store.FinishAttack(records::AttackHandle{}, 3, At(0));
  store.FinishAttack(records::AttackHandle{999}, 3, At(0));
  const auto statistics = store.ReadStatistics(At(0));
  // A dropped record must not count as a failure of the store, or one bad handle would end
  // recording altogether.
  EXPECT_TRUE(store.availability().available());
  EXPECT_EQ(statistics.questions_solved, 0);
  EXPECT_EQ(statistics.hint_steps, 0);
  EXPECT_FALSE(store.BestAttackCount().has_value());
}

// Solved questions of one way of playing by the player's local day: 09:00 UTC is 18:00 in
// Tokyo, so six hours later is the next day there. Unsolved, other modes and repeats drop out.
TEST_F(RecordTest, SolvedByDayGroupsOneModesSolvedQuestionsByLocalDay) {
  RecordsStore store(file_);
  const auto first = store.DealQuestion({"3589", At(0), "daily_five", {}, 3});
  store.RecordCheck({first, At(5), "3+5+9-8", "不正解:9", false, 5.0, ""});
  store.RecordCheck({first, At(9), "(9-8)*5+3", "不正解:8", false, 9.0, ""});
  // The same digits as 3589, which stayed unsolved above; solving them here puts the set on the
  // day's list once.
  const auto again = store.DealQuestion({"9853", At(20), "daily_five", {}, 3});
  store.RecordCheck({again, At(25), "9+8-5-3+1", "不正解:10", false, 5.0, ""});
  store.RecordCheck({again, At(30), "8+5-3", "正解", true, 10.0, "8+5-3"});
  const auto second = store.DealQuestion({"2347", At(40), "daily_five", {}, 9});
  store.RecordCheck({second, At(45), "2*3+4", "正解", true, 5.0, "2*3+4"});
  store.DealQuestion({"1789", At(50), "daily_five", {}, 4});  // never solved
  // Solved on the same day, but in another mode, so it must not appear under daily_five.
  const auto practice = store.DealQuestion({"1489", At(60), "daily_practice", {}, 4});
  store.RecordCheck({practice, At(65), "1*4+8-9", "正解", true, 5.0, "x"});
  // One second past local midnight, though still the 20th in UTC: grouping by UTC would give only
  // one day.
  const auto nextDay = store.DealQuestion({"1234", At(6 * kHour + 1), "daily_five", {}, 5});
  store.RecordCheck({nextDay, At(6 * kHour + 3), "1+2+3+4", "正解", true, 2.0, "1+2+3+4"});

  const auto days = store.SolvedByDay("daily_five");
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0].date, "2026-12-20");
  // Sets are written with their digits sorted, so 9853 appears as 3589. The list is sorted as
  // well: 2347 comes first although it was solved later.
  EXPECT_EQ(days[0].digit_sets, (std::vector<std::string>{"2347", "3589"}));
  EXPECT_EQ(days[1].date, "2026-12-21");
  EXPECT_EQ(days[1].digit_sets, (std::vector<std::string>{"1234"}));
  ASSERT_EQ(store.SolvedByDay("daily_practice").size(), 1u);
  // A mode with nothing solved gives an empty list.
  EXPECT_TRUE(store.SolvedByDay("time_attack").empty());
}

// A long run deals question after question: what the writer keeps of them stays small, and the
// question on screen and the attack just played still take their records.
TEST_F(RecordTest, TheWriterRemembersABoundedNumberOfQuestions) {
  records::Database database(file_);
  records::Migrate(database);
  records::RecordWriter writer(database);
  std::uint64_t handle = 0;
  std::size_t most = 0;
  for (int attack = 0; attack < 50; ++attack) {
    records::WriteTransaction transaction(database);
    const records::AttackHandle played{++handle};
    writer.Write(records::AttackStarted{played, At(attack), "2026-12-20"});
    for (int k = 0; k < 200; ++k) {
      const records::QuestionHandle question{++handle};
      writer.Write(records::QuestionDealt{
          question, {"1234", At(attack), "time_attack", played, 5}, "2026-12-20"});
      writer.Write(
          records::CheckMade{{question, At(attack), "1+2+3+4", "正解", true, 1, "1+2+3+4"}});
      writer.Write(records::HintStepShown{question, 1, At(attack)});
    }
    writer.Write(records::AttackFinished{played, 200, At(attack + 1)});
    transaction.Commit();
    EXPECT_TRUE(writer.AttackRow(played));
    most = std::max(most, writer.Remembered());
  }
  EXPECT_LE(most, 300u);
  RawFile raw(file_);
  EXPECT_EQ(raw.Integer("SELECT COUNT(*) FROM questions WHERE attack_id IS NOT NULL"), 10000);
  EXPECT_EQ(raw.Integer("SELECT COUNT(*) FROM checks"), 10000);
  EXPECT_EQ(raw.Integer("SELECT COUNT(*) FROM hint_steps"), 10000);
  EXPECT_EQ(raw.Integer("SELECT COUNT(*) FROM attacks WHERE count = 200"), 50);
}

// Each question as far as the player has come with it: dealt, solved, its answers found. A
// player's own question with a 0 or a repeat is kept like any other, not left out as unreadable.
TEST_F(RecordTest, ProgressOfEachQuestion) {
  {
    RecordsStore store(file_);
    const auto solved = store.DealQuestion({"4321", At(0), "normal", {}, 5});
    store.RecordCheck({solved, At(5), "1+2+3+4", "正解", true, 5.0, "class a"});
    store.RecordCheck({solved, At(9), "4*3-2*1", "正解", true, 9.0, "class b"});
    const auto again = store.DealQuestion({"1234", At(20), "time_attack", {}, 5});
    store.RecordCheck({again, At(22), "1+2+3+4", "正解", true, 2.0, "class a"});
    const auto missed = store.DealQuestion({"6481", At(30), "normal", {}, 5});
    store.RecordCheck({missed, At(35), "6+4+8+1", "不正解:19", false, 5.0, ""});
    // Solved with no class given: solved, nothing found.
    const auto classless = store.DealQuestion({"8432", At(40), "normal", {}, 12});
    store.RecordCheck({classless, At(45), "8+4/2*1", "正解", true, 5.0, ""});
    const auto own = store.DealQuestion({"1123", At(50), "normal", {}, 3});
    store.RecordCheck({own, At(55), "(1+1+3)*2", "正解", true, 5.0, "own class"});
    store.DealQuestion({"0815", At(60), "normal", {}, 0});
  }
  RecordsStore store(file_);
  const std::vector<records::QuestionProgress> progress = store.Progress();
  std::string seen;
  for (const records::QuestionProgress& row : progress) {
    seen += row.digit_set + ':' + (row.dealt ? 'd' : '-') + (row.solved ? 's' : '-') +
            std::to_string(row.found) + ' ';
  }
  EXPECT_EQ(seen, "0158:d-0 1123:ds1 1234:ds2 1468:d-0 2348:ds0 ");
  const records::Statistics statistics = store.ReadStatistics(At(100));
  EXPECT_EQ(statistics.skipped_rows, 0);
  EXPECT_EQ(statistics.questions_dealt, 6);
  EXPECT_EQ(statistics.questions_solved, 4);
}

}  // namespace
}  // namespace zunoria
