// Today's five played through: the questions in order with their times, the result, the day
// recorded once, a second play that day as practice, and the streak over the days. The
// questions and checks are recorded through the game's recorder, as the main window does.
#include <cstdlib>
#include <ctime>

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "game/daily_five.h"
#include "game/question.h"
#include "records/records_store.h"
#include "ui/play/daily_five_play.h"
#include "ui/records/daily_five_record.h"
#include "ui/records/recorder.h"

namespace zunoria {
namespace {

using namespace std::chrono;

constexpr year_month_day kDay = year{2026} / December / 20;

class DailyFivePlayTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The records' days are the player's local ones; noon in UTC is the same day anywhere
    // near, but the test fixes the zone rather than trust that.
    qputenv("TZ", "UTC");
    tzset();
  }

  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<records::RecordsStore>(
        dir_->filePath(QStringLiteral("records.sqlite3")).toStdString());
    label_ = std::make_unique<QLabel>();
    steady_ = 0;
    wall_ = sys_days(kDay) + hours(12);
    recorder_ = std::make_unique<Recorder>(store_.get(), [this] { return wall_; });
    play_ = std::make_unique<DailyFivePlay>(
        *label_, [this] { return store_.get(); }, nullptr, [this] { return steady_; },
        [this] { return wall_; });
    // The time shown follows the test's clock; its refresh need not wait a real second.
    QTimer* refresh = play_->findChild<QTimer*>();
    QVERIFY(refresh);
    refresh->setInterval(10);
  }
  void cleanup() {
    play_.reset();
    recorder_.reset();
    store_.reset();
  }

  void playedInOrderWithTheTimeOfEach() {
    QSignalSpy finished(play_.get(), &DailyFivePlay::finished);
    const auto five = DailyFive(kDay);
    QCOMPARE(Begin(), five[0]);
    QCOMPARE(label_->text(), QStringLiteral(u"1/5 ★1 0秒"));
    QCOMPARE(label_->accessibleDescription(), label_->text());
    for (std::size_t k = 0; k < kDailyCount; ++k) {
      QCOMPARE(play_->Round()->Digits(), five[k]);
      steady_ += 1000;
      Check(false);
      steady_ += 1000 * static_cast<std::int64_t>(k + 1);
      QTRY_COMPARE(label_->text(), QStringLiteral(u"%1/5 ★%1 %2秒").arg(k + 1).arg(k + 2));
      Check(true);
      if (k + 1 < kDailyCount) {
        QCOMPARE(finished.count(), 0);
        steady_ += 60000;  // the pause before 次> is not the question's
        QCOMPARE(Advance(), std::optional<std::string>(five[k + 1]));
      }
    }
    // The fifth solved is the end, without waiting for 次>.
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!play_->Active());
    QCOMPARE(label_->text(), QString());
    const QString result = finished.at(0).at(0).toString();
    QVERIFY2(result.startsWith(QStringLiteral(u"今日の5問 2026-12-20\n")), qPrintable(result));
    for (std::size_t k = 0; k < kDailyCount; ++k) {
      const QString line = QStringLiteral(u"★%1 %2  %3.0秒")
                               .arg(k + 1)
                               .arg(QString::fromStdString(five[k]))
                               .arg(k + 2);
      QVERIFY2(result.contains(line), qPrintable(line));
    }
    QVERIFY(result.contains(QStringLiteral(u"全問正解 合計 20.0秒")));  // 2+3+4+5+6
    QVERIFY(result.contains(QStringLiteral(u"1日連続")));
    QVERIFY(!result.contains(QStringLiteral(u"練習")));

    const auto days = store_->SolvedByDay(records::mode::kDailyFive);
    QCOMPARE(days.size(), std::size_t(1));
    QCOMPARE(days[0].date, std::string("2026-12-20"));
    QCOMPARE(days[0].digit_sets.size(), kDailyCount);
    QVERIFY(DailyFiveCompleted(*store_, kDay));
    QCOMPARE(DailyFiveStreak(*store_, kDay), 1);
  }

  // Once the day is completed, playing again that day is practice: recorded as such, and the
  // day's result, a missed question among them or not, stays as it was.
  void aSecondPlayThatDayIsPractice() {
    PlayAll(true);
    wall_ += hours(3);
    QSignalSpy finished(play_.get(), &DailyFivePlay::finished);
    Begin();
    QVERIFY(play_->Round()->Practice());
    QCOMPARE(label_->text(), QStringLiteral(u"1/5 ★1 0秒 練習"));  // said from the start
    // The first passed over, its hints and example answer told in the result.
    play_->HelpShown(false);
    play_->HelpShown(false);
    play_->HelpShown(true);
    QVERIFY(play_->NextSkips());
    Advance();
    QCOMPARE(play_->Skipped(), std::optional<std::size_t>(1));
    for (std::size_t k = 1; k < kDailyCount; ++k) {
      Check(true);
      QVERIFY(!play_->NextSkips());
      if (k + 1 < kDailyCount) Advance();
      QCOMPARE(play_->Skipped(), std::nullopt);
    }
    QTRY_COMPARE(finished.count(), 1);
    const QString result = finished.at(0).at(0).toString();
    QVERIFY(result.contains(QStringLiteral(u"練習です")));
    const QString first = QString::fromStdString(DailyFive(kDay)[0]);
    QVERIFY2(result.contains(QStringLiteral(u"★1 %1  未解答（ヒント 2回、解答例）").arg(first)),
             qPrintable(result));
    QVERIFY(result.contains(QStringLiteral(u"5問中 4問正解")));
    QVERIFY(result.contains(QStringLiteral(u"1日連続")));
    QCOMPARE(store_->SolvedByDay(records::mode::kDailyPractice).at(0).digit_sets.size(),
             std::size_t(4));
    QVERIFY(DailyFiveCompleted(*store_, kDay));
    // The last play's result stays to be opened again until the day is over.
    QCOMPARE(play_->TodaysResult(), result);
    wall_ += hours(8) + minutes(59);
    QCOMPARE(play_->TodaysResult(), result);
    wall_ += minutes(1);
    QCOMPARE(play_->TodaysResult(), QString());
  }

  // A day with a question missed is no completed day, whether the fifth was solved (the end at
  // once) or passed over (the end at 次>); the next play that day is for the result again, and
  // the day is completed once each of its five was solved in such a play.
  void aMissedQuestionLeavesTheDayOpen() {
    QSignalSpy finished(play_.get(), &DailyFivePlay::finished);
    Begin();
    for (std::size_t k = 0; k < kDailyCount; ++k) {
      if (k != 2) Check(true);
      if (k + 1 < kDailyCount) Advance();
    }
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(0).toString().contains(QStringLiteral(u"5問中 4問正解")));
    QVERIFY(finished.at(0).at(0).toString().contains(QStringLiteral(u"0日連続")));
    QVERIFY(!DailyFiveCompleted(*store_, kDay));

    Begin();
    QVERIFY(!play_->Round()->Practice());
    Check(true);
    for (std::size_t k = 0; k + 1 < kDailyCount; ++k) Advance();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(Advance(), std::optional<std::string>());  // the fifth passed over
    QTRY_COMPARE(finished.count(), 2);
    QVERIFY(!play_->Active());
    QVERIFY(!DailyFiveCompleted(*store_, kDay));

    Begin();
    Advance();
    Advance();
    Check(true);  // the third, missed before
    QVERIFY(DailyFiveCompleted(*store_, kDay));
  }

  // The text to share, for a fixed day and clock: each question's level and seconds, never its
  // digits, the total and the streak once the store has told it; for that day only.
  void sharedResult() {
    const auto five = DailyFive(kDay);
    const auto play = [&](std::optional<std::size_t> missed) -> QString {
      QSignalSpy finished(play_.get(), &DailyFivePlay::finished);
      Begin();
      for (std::size_t k = 0; k < kDailyCount; ++k) {
        steady_ += 1000 * static_cast<std::int64_t>(k + 2);
        if (k != missed) Check(true);
        if (k + 1 < kDailyCount) Advance();
      }
      // The streak comes once the store has answered.
      if (!QTest::qWaitFor([&] { return finished.count() == 1; })) return QStringLiteral("no end");
      return play_->TodaysShare();
    };
    const QString open = play(2);
    QCOMPARE(open, QStringLiteral(u"Zunoria 今日の5問 2026-12-20\n"
                                  u"1/5 ★1 2.0秒\n2/5 ★2 3.0秒\n3/5 ★3 未解答\n"
                                  u"4/5 ★4 5.0秒\n5/5 ★5 6.0秒\n"
                                  u"5問中 4問正解 合計 16.0秒\n0日連続"));
    const QString completed = play(std::nullopt);
    QCOMPARE(completed, QStringLiteral(u"Zunoria 今日の5問 2026-12-20\n"
                                       u"1/5 ★1 2.0秒\n2/5 ★2 3.0秒\n3/5 ★3 4.0秒\n"
                                       u"4/5 ★4 5.0秒\n5/5 ★5 6.0秒\n"
                                       u"全問正解 合計 20.0秒\n1日連続"));
    for (const std::string& digits : five) {
      QVERIFY2(!completed.contains(QString::fromStdString(digits)), digits.c_str());
    }
    // Played again that day: practice, said so, and the streak as it stands.
    QVERIFY(play(std::nullopt).startsWith(QStringLiteral(u"Zunoria 今日の5問 2026-12-20 練習\n")));
    wall_ = sys_days(kDay) + days(1);
    QCOMPARE(play_->TodaysShare(), QString());
  }

  // Without records there is no streak to tell.
  void sharedResultWithoutRecords() {
    DailyFivePlay play(
        *label_, {}, nullptr, [this] { return steady_; }, [this] { return wall_; });
    bool ready = false;
    play.Prepare([&ready] { ready = true; });
    QVERIFY(ready);
    play.Begin();
    for (std::size_t k = 0; k < kDailyCount; ++k) {
      steady_ += 1500;
      play.Checked(true);
      if (k + 1 < kDailyCount) play.Advance();
    }
    QVERIFY2(play.TodaysShare().endsWith(QStringLiteral(u"\n全問正解 合計 7.5秒")),
             qPrintable(play.TodaysShare()));
  }

  void theStreakCountsDaysInARow() {
    PlayAll(true);
    wall_ += days(1);
    PlayAll(true);
    QCOMPARE(DailyFiveStreak(*store_, LocalDay(wall_)), 2);
    wall_ += days(2);  // a day left out
    QCOMPARE(DailyFiveStreak(*store_, LocalDay(wall_)), 0);
    PlayAll(true);
    QCOMPARE(DailyFiveStreak(*store_, LocalDay(wall_)), 1);
  }

  // A play begun at 23:59:55 counts for that day, though all but its first question are dealt
  // and solved after midnight; the streak is the same read in another time zone.
  void aPlayAcrossMidnightCountsForTheDayItStarted() {
    wall_ = sys_days(kDay) - days(3) + hours(12);
    for (int k = 0; k < 3; ++k) {
      PlayAll(true);
      wall_ += days(1);
    }
    wall_ = sys_days(kDay) + hours(23) + minutes(59) + seconds(55);
    QSignalSpy finished(play_.get(), &DailyFivePlay::finished);
    Begin();
    for (std::size_t k = 0; k < kDailyCount; ++k) {
      wall_ += seconds(3);
      steady_ += 3000;
      Check(true);
      if (k + 1 < kDailyCount) Advance();
    }
    QTRY_COMPARE(finished.count(), 1);
    const QString result = finished.at(0).at(0).toString();
    QVERIFY2(result.contains(QStringLiteral(u"4日連続")), qPrintable(result));
    QVERIFY(DailyFiveCompleted(*store_, kDay));
    const year_month_day next = sys_days(kDay) + days(1);
    QCOMPARE(DailyFiveStreak(*store_, next), 4);  // 成績 the next morning
    // Ten hours west of UTC every play was on the day before.
    qputenv("TZ", "HST10");
    tzset();
    const int west = DailyFiveStreak(*store_, next);
    const std::size_t westDays =
        CompletedDailyDays(store_->SolvedByDay(records::mode::kDailyFive)).size();
    qputenv("TZ", "UTC");
    tzset();
    QCOMPARE(west, 4);
    QCOMPARE(westDays, std::size_t(4));
  }

  // Something else taking the window ends the play with no result and a clear label.
  void abandoned() {
    QSignalSpy finished(play_.get(), &DailyFivePlay::finished);
    Begin();
    Check(true);
    play_->Abandon();
    QVERIFY(!play_->Active());
    QCOMPARE(label_->text(), QString());
    QCOMPARE(Advance(), std::optional<std::string>());
    QCOMPARE(finished.count(), 0);
    QVERIFY(!DailyFiveCompleted(*store_, kDay));
  }

  // A game that keeps no records plays the five all the same, each play for the day, and says
  // nothing of a streak it cannot know.
  void withoutRecords() {
    QLabel label;
    DailyFivePlay play(
        label, {}, nullptr, [this] { return steady_; }, [this] { return wall_; });
    QSignalSpy finished(&play, &DailyFivePlay::finished);
    for (int round = 0; round < 2; ++round) {
      Prepare(play);
      play.Begin();
      QVERIFY(!play.Round()->Practice());
      QCOMPARE(play.Mode(), records::mode::kDailyFive);
      for (std::size_t k = 0; k < kDailyCount; ++k) {
        play.Checked(true);
        if (k + 1 < kDailyCount) play.Advance();
      }
    }
    QTRY_COMPARE(finished.count(), 2);
    QVERIFY(!finished.at(1).at(0).toString().contains(QStringLiteral(u"連続")));
    QVERIFY(finished.at(1).at(0).toString().contains(QStringLiteral(u"全問正解")));
  }

  // A records file that cannot be opened knows no streak: the result names none rather than 0.
  void anUnavailableStoreShowsNoStreak() {
    const QString blocked = dir_->filePath(QStringLiteral("blocked"));
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/records.sqlite3")));
    records::RecordsStore store((blocked + QStringLiteral("/records.sqlite3")).toStdString());
    QLabel label;
    DailyFivePlay play(
        label, [&store] { return &store; }, nullptr, [this] { return steady_; },
        [this] { return wall_; });
    QSignalSpy finished(&play, &DailyFivePlay::finished);
    Prepare(play);
    play.Begin();
    for (std::size_t k = 0; k < kDailyCount; ++k) {
      play.Checked(true);
      if (k + 1 < kDailyCount) play.Advance();
    }
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!store.availability().readable());
    const QString result = finished.at(0).at(0).toString();
    QVERIFY2(result.contains(QStringLiteral(u"全問正解")), qPrintable(result));
    QVERIFY2(!result.contains(QStringLiteral(u"連続")), qPrintable(result));
  }

  void parseDay_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("a day") << "2026-12-20" << true;
    QTest::newRow("29 February of a leap year") << "2028-02-29" << true;
    QTest::newRow("29 February otherwise") << "2027-02-29" << false;
    QTest::newRow("month 13") << "2026-13-01" << false;
    QTest::newRow("no dashes") << "20261220" << false;
    QTest::newRow("a sign") << "2026-+1-20" << false;
    QTest::newRow("empty") << "" << false;
  }
  void parseDay() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ParseDay(text.toStdString()).has_value(), valid);
  }

 private:
  // The store's answer comes through the event loop.
  static void Prepare(DailyFivePlay& play) {
    bool ready = false;
    play.Prepare([&ready] { ready = true; });
    QTRY_VERIFY(ready);
  }

  // What the main window does with the play: each question it deals recorded under the
  // play's mode, each check recorded before the play hears of it.
  std::string Begin() {
    Prepare(*play_);
    const std::string digits = play_->Begin();
    Deal(digits);
    return digits;
  }
  std::optional<std::string> Advance() {
    const std::optional<std::string> digits = play_->Advance();
    if (digits) Deal(*digits);
    return digits;
  }
  void Deal(const std::string& digits) {
    PuzzleState state;
    PoseQuestion(state, digits);
    // As the main window deals them: for the day the play started on.
    recorder_->QuestionDealt(state, play_->Mode(), play_->Day());
  }
  void Check(bool correct) {
    recorder_->Checked("1+2+3+4", correct ? "正解" : "不正解:9", correct, correct ? "x" : "");
    play_->Checked(correct);
  }

  void PlayAll(bool solveEach) {
    QSignalSpy finished(play_.get(), &DailyFivePlay::finished);
    Begin();
    for (std::size_t k = 0; k < kDailyCount; ++k) {
      if (solveEach) Check(true);
      if (k + 1 < kDailyCount) Advance();
    }
    // The last one solved ends the play; its result comes once the store has the streak.
    if (solveEach) QTRY_COMPARE(finished.count(), 1);
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<records::RecordsStore> store_;
  std::unique_ptr<QLabel> label_;
  std::unique_ptr<Recorder> recorder_;
  std::unique_ptr<DailyFivePlay> play_;
  std::int64_t steady_ = 0;
  records::TimePoint wall_;
};

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::DailyFivePlayTest)
#include "daily_five_play_test.moc"
