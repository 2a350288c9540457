// A records file that passes SQLite's own checks yet holds what the game never writes: times no
// clock can hold, counts past any int, digits the game never deals. 成績, its reviews, the
// completed questions and today's five open over it without a crash or an overflow (the debug
// build runs this under the sanitizers), leave the row out and say how many they left out.
#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include "game/daily_five.h"
#include "records/records_store.h"
#include "tests/ui/records_test_support.h"
#include "ui/play/daily_five_play.h"
#include "ui/records/daily_five_record.h"
#include "ui/records/review_window.h"
#include "ui/records/statistics_window.h"

namespace zunoria {
namespace {

using testing::At;
using testing::RecordsFile;

constexpr double kNow = 1000;

// An attack with one solved and one missed question, a question with its one answer found,
// and today's five all solved.
void Play(records::RecordsStore& store) {
  const auto attack = store.StartAttack(At(0));
  const auto solved = store.DealQuestion({"6481", At(0), "time_attack", attack, 5});
  store.RecordCheck({solved, At(9), "(6-1)*8/4", "正解", true, 9.0, "c1"});
  store.DealQuestion({"2348", At(9), "time_attack", attack, 12});
  store.FinishAttack(attack, 1, At(60));
  const auto completed = store.DealQuestion({"1259", At(100), "normal", {}, 1});
  store.RecordCheck({completed, At(130), "(9-5+1)*2", "正解", true, 30.0, "k"});
  const auto five = DailyFive(LocalDay(At(kNow)));
  for (std::size_t k = 0; k < five.size(); ++k) {
    const double at = 200 + 10.0 * static_cast<double>(k);
    const auto question = store.DealQuestion({five[k], At(at), "daily_five", {}, 1});
    store.RecordCheck({question, At(at + 5), "x", "正解", true, 5.0, "d"});
  }
}

// Between statements that need a connection each: a changed schema is read at the opening.
const QString kReopen = QStringLiteral("\n-- reopen\n");

void ExecuteOnce(const std::filesystem::path& file, const QString& sql) {
  sqlite3* db = nullptr;
  QVERIFY(sqlite3_open(file.c_str(), &db) == SQLITE_OK);
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
  const QString message = QString::fromUtf8(error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
  QVERIFY2(code == SQLITE_OK, qPrintable(message + u' ' + sql));
}

void Execute(const std::filesystem::path& file, const QString& sql) {
  for (const QString& part : sql.split(kReopen)) {
    ExecuteOnce(file, part);
    if (QTest::currentTestFailed()) return;
  }
}

QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int k = 0; k < list->count(); ++k) items << list->item(k)->text();
  return items;
}

class HostileRecordsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void hostileRowsAreLeftOut_data();
  void hostileRowsAreLeftOut();

 private:
  // The history every row spoils in its own way, recorded once and copied for each row.
  RecordsFile played_;
};

void HostileRecordsTest::initTestCase() {
  qputenv("TZ", "UTC");
  tzset();
  {
    records::RecordsStore store(played_.Path());
    Play(store);
  }
  // Closed, its log is in the file, which is whole when copied alone.
  QVERIFY(!std::filesystem::exists(played_.Path().string() + "-wal"));
}

void HostileRecordsTest::hostileRowsAreLeftOut_data() {
  QTest::addColumn<QString>("sql");
  QTest::addColumn<int>("skipped");   // what 成績's note counts
  QTest::addColumn<int>("reviewed");  // the attack's questions its review shows
  QTest::addColumn<int>("exported");  // the checks the CSV export writes
  const QString int64Max = QStringLiteral("9223372036854775807");
  const QString int64Min = QStringLiteral("-9223372036854775808");
  const auto attack = [](const QString& set) {
    return QStringLiteral("UPDATE attacks SET ") + set;
  };
  const auto digits = [](const QString& value) {
    return QStringLiteral("UPDATE questions SET digits = %1 WHERE digits = '6481'").arg(value);
  };
  const auto solvedCheck = [](const QString& value) {
    return QStringLiteral("UPDATE checks SET seconds = %1 WHERE answer_class = 'c1'").arg(value);
  };

  QTest::newRow("start 9e18 ms") << attack("started_ms = 9000000000000000000") << 1 << 0 << 7;
  QTest::newRow("start INT64 max") << attack("started_ms = " + int64Max) << 1 << 0 << 7;
  QTest::newRow("start INT64 min") << attack("started_ms = " + int64Min) << 1 << 0 << 7;
  QTest::newRow("start as text") << attack("started_ms = 'noon'") << 1 << 0 << 7;
  QTest::newRow("start at the epoch") << attack("started_ms = 0") << 0 << 2 << 7;
  // A day that is no day: the attack counts for the day of its start instead.
  QTest::newRow("recorded day no day") << attack("local_date = 'tomorrow'") << 0 << 2 << 7;
  QTest::newRow("recorded day a number") << attack("local_date = 20261220") << 0 << 2 << 7;
  QTest::newRow("end INT64 max") << attack("finished_ms = " + int64Max) << 1 << 0 << 7;
  // Only the export turns a check's time into a date.
  QTest::newRow("check INT64 max")
      << QStringLiteral("UPDATE checks SET checked_ms = %1 WHERE answer_class = 'c1'").arg(int64Max)
      << 0 << 2 << 6;
  QTest::newRow("check as text")
      << QStringLiteral("UPDATE checks SET checked_ms = 'noon' WHERE answer_class = 'c1'") << 0 << 2
      << 6;
  QTest::newRow("deal INT64 max")
      << QStringLiteral("UPDATE questions SET dealt_ms = %1 WHERE digits = '2348'").arg(int64Max)
      << 0 << 1 << 7;
  QTest::newRow("found INT64 min")
      << QStringLiteral("UPDATE found_answers SET found_ms = %1 WHERE digit_set = '1259'")
             .arg(int64Min)
      << 1 << 2 << 7;

  QTest::newRow("count 2^31") << attack("count = 2147483648") << 1 << 0 << 7;
  QTest::newRow("count INT64 max") << attack("count = " + int64Max) << 1 << 0 << 7;
  QTest::newRow("count negative") << attack("count = -1") << 1 << 0 << 7;
  QTest::newRow("count zero") << attack("count = 0") << 0 << 2 << 7;
  QTest::newRow("answer count 2^31")
      << QStringLiteral("UPDATE questions SET answer_count = 2147483648 WHERE digits = '1259'") << 0
      << 2 << 6;

  QTest::newRow("seconds negative") << solvedCheck("-1") << 0 << 2 << 6;
  QTest::newRow("seconds of a clock set back") << solvedCheck("1.81e9") << 0 << 2 << 6;
  QTest::newRow("seconds infinite") << solvedCheck("9e999") << 0 << 2 << 6;
  QTest::newRow("seconds as text") << solvedCheck("'soon'") << 0 << 2 << 6;
  QTest::newRow("seconds zero") << solvedCheck("0") << 0 << 2 << 7;

  QTest::newRow("digits ''") << digits("''") << 0 << 1 << 6;
  QTest::newRow("digits '12'") << digits("'12'") << 0 << 1 << 6;
  QTest::newRow("digits '12345'") << digits("'12345'") << 0 << 1 << 6;
  QTest::newRow("digits 'abcd'") << digits("'abcd'") << 0 << 1 << 6;
  QTest::newRow("digits '12a4'") << digits("'12a4'") << 0 << 1 << 6;
  // A player's own question may hold a 0 or a repeat: kept.
  QTest::newRow("digits '1123'") << digits("'1123'") << 0 << 2 << 7;
  QTest::newRow("digits '1230'") << digits("'1230'") << 0 << 2 << 7;
  QTest::newRow("digits as a number") << digits("6481.0") << 0 << 1 << 6;
  // The file's own rule forbids it; another program can drop the rule and quick_check agrees.
  QTest::newRow("digits NULL")
      << QStringLiteral(
             "PRAGMA writable_schema = ON;"
             "UPDATE sqlite_schema SET sql = replace(sql, 'digits TEXT NOT NULL', 'digits TEXT') "
             "WHERE name = 'questions';") +
             kReopen + digits("NULL")
      << 0 << 1 << 6;
  QTest::newRow("digits 9876")
      << QStringLiteral(
             "UPDATE questions SET digits = '9876', digit_set = '6789' WHERE digits = '6481'")
      << 0 << 2 << 7;
  // The completed question's key, as the question and its found answer keep it.
  QTest::newRow("digit set '12'")
      << QStringLiteral(
             "UPDATE questions SET digit_set = '12' WHERE digits = '1259';"
             "UPDATE found_answers SET digit_set = '12' WHERE digit_set = '1259'")
      << 1 << 2 << 6;
  QTest::newRow("digit set unsorted")
      << QStringLiteral("UPDATE found_answers SET digit_set = '9521' WHERE digit_set = '1259'") << 1
      << 2 << 7;

  // The running totals 成績 reads in place of every check.
  QTest::newRow("questions dealt 2^31")
      << QStringLiteral("UPDATE totals SET questions = 2147483648") << 1 << 2 << 7;
  QTest::newRow("a day's best 2^31")
      << QStringLiteral("UPDATE attack_days SET best = 2147483648") << 1 << 2 << 7;
  QTest::newRow("a day's attacks negative")
      << QStringLiteral("UPDATE attack_days SET attacks = -1") << 1 << 2 << 7;
  QTest::newRow("a solve time's sum infinite")
      << QStringLiteral("UPDATE solve_times SET seconds = 9e999 WHERE tenths = 90") << 1 << 2 << 7;
  QTest::newRow("a solve time's tenth past a year")
      << QStringLiteral("UPDATE solve_times SET tenths = 9000000000000000 WHERE tenths = 90") << 1
      << 2 << 7;
  QTest::newRow("a solved day's digit set '12'")
      << QStringLiteral("INSERT INTO solved_days VALUES ('daily_practice', '2026-12-20', '12')")
      << 1 << 2 << 7;
}

void HostileRecordsTest::hostileRowsAreLeftOut() {
  QFETCH(QString, sql);
  QFETCH(int, skipped);
  QFETCH(int, reviewed);
  QFETCH(int, exported);
  RecordsFile file;
  std::filesystem::copy_file(played_.Path(), file.Path());
  Execute(file.Path(), sql);
  if (QTest::currentTestFailed()) return;

  records::RecordsStore store(file.Path());
  StatisticsWindow window(store, At(kNow), nullptr);
  QVERIFY(testing::Loaded(&window));
  QVERIFY2(store.availability().available(), store.availability().detail.c_str());
  const QStringList figures = Items(window.figures());
  const QString note = QStringLiteral(u"読めない記録 %1 件を飛ばしました").arg(skipped);
  QCOMPARE(figures.contains(note), skipped > 0);
  QVERIFY2(figures.filter(QStringLiteral(u"読めない記録")).isEmpty() == (skipped == 0),
           qPrintable(figures.join(u'\n')));

  QTableWidget* attacks = window.everyAttack();
  int shown = 0;
  for (int row = 0; row < attacks->rowCount(); ++row) {
    attacks->setCurrentCell(row, 0);
    ReviewWindow* review = testing::OpenedReview(window, attacks);
    QVERIFY(review);
    shown += review->table()->rowCount();
    review->close();
  }
  QCOMPARE(shown, reviewed);

  // The export leaves out what every other reader leaves out.
  std::ostringstream csv;
  QVERIFY(store.ExportChecksCsv(csv));
  const std::string text = csv.str();
  int lines = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos;
       at = text.find("\r\n", at + 2)) {
    ++lines;
  }
  QCOMPARE(lines - 1, exported);  // below the header
  QVERIFY(window.completed()->count() >= 1);

  QCOMPARE(DailyFiveStreak(store, LocalDay(At(kNow))), 1);
  QLabel label;
  DailyFivePlay play(
      label, [&store] { return &store; }, nullptr, {}, [] { return At(kNow); });
  bool ready = false;
  play.Prepare([&ready] { ready = true; });
  QVERIFY(QTest::qWaitFor([&ready] { return ready; }));
  QCOMPARE(play.Begin(), DailyFive(LocalDay(At(kNow)))[0]);
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::HostileRecordsTest)
#include "hostile_records_test.moc"
