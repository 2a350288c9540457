// The recorder hands the game's events to a real records file: each question with its mode and
// attack, each check with the seconds since its question appeared, hints, 解答例 and attacks.
#include "ui/records/recorder.h"

#include <sqlite3.h>

#include <algorithm>
#include <sstream>

#include <QTest>

#include "game/question.h"
#include "records/records_store.h"
#include "tests/ui/records_test_support.h"

namespace zunoria {
namespace {

using testing::At;
using testing::RecordsFile;

// One text from the file, read by a connection of its own.
std::string Text(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::string text;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
      text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return text;
}

// A steady clock's reading `seconds` after its start.
std::chrono::steady_clock::time_point SteadyAt(double seconds) {
  return std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(seconds)));
}

PuzzleState Question(const char* digits) {
  PuzzleState state;
  PoseQuestion(state, digits);
  return state;
}

class RecorderTest : public QObject {
  Q_OBJECT

 private slots:
  void attackQuestionsChecksAndTimes();
  void solveTimesComeFromTheSteadyClock_data();
  void solveTimesComeFromTheSteadyClock();
  void missedTimesComeFromTheSteadyClock_data();
  void missedTimesComeFromTheSteadyClock();
  void hintsExamplesAndFoundAnswers();
  void withoutAStoreNothingIsKept();
};

void RecorderTest::attackQuestionsChecksAndTimes() {
  RecordsFile file;
  records::RecordsStore store(file.Path());
  double clock = 0;
  Recorder recorder(
      &store, [&clock] { return At(clock); }, [&clock] { return SteadyAt(clock); });

  recorder.QuestionDealt(Question("1234"));  // normal play, before the attack
  recorder.AttackStarted();
  clock = 3;
  // Whatever mode the caller names, a question dealt while the attack is open is the attack's.
  recorder.QuestionDealt(Question("6481"), records::mode::kNormal);
  clock = 7.5;
  recorder.Checked("6+8-4", "不正解", false);
  clock = 12;
  recorder.Checked("(6-1)*8/4", "正解", true, "form-a");
  recorder.QuestionDealt(Question("3478"));
  clock = 63;
  const records::AttackHandle attack = recorder.AttackFinished(1);
  QVERIFY(bool(attack));
  QVERIFY(!recorder.AttackFinished(1));  // no attack open any more
  recorder.QuestionDealt(Question("1357"));

  const std::vector<records::ReviewItem> review = store.Review(attack);
  QCOMPARE(review.size(), 2u);
  QCOMPARE(review[0].digits, std::string("6481"));
  QVERIFY(review[0].solved);
  QCOMPARE(review[0].answer, std::string("(6-1)*8/4"));
  QCOMPARE(review[0].seconds, std::optional<double>(9.0));  // dealt at 3, solved at 12
  QCOMPARE(review[0].answer_count, std::optional<int>(5));
  QCOMPARE(review[1].digits, std::string("3478"));
  QVERIFY(!review[1].solved);
  QCOMPARE(review[1].seconds, std::optional<double>(51.0));  // until the attack's end
  QCOMPARE(review[1].answer_count, std::optional<int>(0));

  const records::Statistics statistics = store.ReadStatistics(At(100));
  QCOMPARE(statistics.questions_dealt, 4);
  QCOMPARE(statistics.questions_solved, 1);
  QCOMPARE(statistics.best_attack->count, 1);
  QCOMPARE(statistics.best_attack->started, At(0));
}

void RecorderTest::solveTimesComeFromTheSteadyClock_data() {
  QTest::addColumn<double>("wallMoves");  // seconds, between the question and its answer
  QTest::newRow("the wall clock set back a day") << -86400.0;
  QTest::newRow("the wall clock set forward 30 days") << 30 * 86400.0;
  QTest::newRow("the wall clock set back 21,000 days") << -21000 * 86400.0;
}

// Five seconds on screen are five seconds, whatever the wall clock does meanwhile.
void RecorderTest::solveTimesComeFromTheSteadyClock() {
  QFETCH(double, wallMoves);
  RecordsFile file;
  records::RecordsStore store(file.Path());
  double wall = 0;
  double steady = 1000;
  Recorder recorder(
      &store, [&wall] { return At(wall); }, [&steady] { return SteadyAt(steady); });
  recorder.QuestionDealt(Question("1234"));
  wall += wallMoves;
  steady += 2;
  recorder.Checked("1+2", "不正解", false);
  steady += 3;
  recorder.Checked("1+2+3+4", "正解", true, "x");
  const records::Statistics statistics = store.ReadStatistics(At(wall));
  QCOMPARE(statistics.mean_solve_seconds, std::optional<double>(5.0));
  QCOMPARE(Text(file.Path(), "SELECT group_concat(seconds, ' ') FROM checks"),
           std::string("2.0 5.0"));
}

void RecorderTest::missedTimesComeFromTheSteadyClock_data() {
  // Seconds, while each of the two questions is on screen.
  QTest::addColumn<double>("firstMove");
  QTest::addColumn<double>("secondMove");
  QTest::newRow("the wall clock set back a day") << -86400.0 << 0.0;
  QTest::newRow("the wall clock set forward 30 days") << 0.0 << 30 * 86400.0;
  QTest::newRow("set back 1,000 days, then put right") << -1000 * 86400.0 << 1000 * 86400.0;
}

// A missed question of an attack was on screen until the next one came, the last until the
// attack's end: seconds of the steady clock too, whatever the wall clock does between.
void RecorderTest::missedTimesComeFromTheSteadyClock() {
  QFETCH(double, firstMove);
  QFETCH(double, secondMove);
  RecordsFile file;
  records::RecordsStore store(file.Path());
  double wall = 0;
  double steady = 1000;
  Recorder recorder(
      &store, [&wall] { return At(wall); }, [&steady] { return SteadyAt(steady); });
  recorder.AttackStarted();
  recorder.QuestionDealt(Question("1234"));
  wall += firstMove;
  steady += 7;
  recorder.QuestionDealt(Question("3478"));
  wall += secondMove;
  steady += 5;
  const records::AttackHandle attack = recorder.AttackFinished(0);
  // Whatever comes after the attack leaves its last question's time as it was.
  steady += 40;
  recorder.QuestionDealt(Question("1357"));

  const std::vector<records::ReviewItem> review = store.Review(attack);
  QCOMPARE(review.size(), 2u);
  QVERIFY(!review[0].solved);
  QCOMPARE(review[0].seconds, std::optional<double>(7.0));
  QCOMPARE(review[1].seconds, std::optional<double>(5.0));
}

void RecorderTest::hintsExamplesAndFoundAnswers() {
  RecordsFile file;
  {
    records::RecordsStore store(file.Path());
    Recorder recorder(&store, [] { return At(0); });
    recorder.QuestionDealt(Question("1234"));
    recorder.HintShown();
    recorder.HintShown();
    recorder.ExampleOpened();
    recorder.Checked("1+2+3+4", "正解", true, "class-1");
    recorder.Checked("4*3-2*1", "正解", true, "class-2");
    // A wrong check keeps no found answer, whatever class it is given.
    recorder.Checked("1+2", "不正解", false, "class-3");
    // A new question starts its hints from the first again.
    recorder.QuestionDealt(Question("1235"));
    recorder.HintShown();
  }
  QCOMPARE(
      Text(file.Path(), "SELECT group_concat(step) FROM (SELECT step FROM hint_steps ORDER BY id)"),
      std::string("1,2,1"));
  records::RecordsStore store(file.Path());
  const records::Statistics statistics = store.ReadStatistics(At(1));
  QCOMPARE(statistics.hint_steps, 3);
  QCOMPARE(statistics.example_openings, 1);
  const std::vector<records::FoundAnswer> found = store.FoundAnswers("4321");
  QCOMPARE(found.size(), 2u);
  QCOMPARE(found[0].answer, std::string("1+2+3+4"));
  QCOMPARE(found[1].answer_class, std::string("class-2"));
  std::ostringstream csv;
  QVERIFY(store.ExportChecksCsv(csv));
  const std::string text = csv.str();
  QCOMPARE(std::count(text.begin(), text.end(), '\n'), 4);  // header and three checks
}

void RecorderTest::withoutAStoreNothingIsKept() {
  Recorder recorder(nullptr);
  recorder.QuestionDealt(Question("1234"));
  recorder.AttackStarted();
  recorder.Checked("1+2+3+4", "正解", true, "x");
  recorder.HintShown();
  recorder.ExampleOpened();
  QVERIFY(!recorder.AttackFinished(1));
  QVERIFY(recorder.store() == nullptr);
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::RecorderTest)
#include "recorder_test.moc"
