// Today's five as a way of playing: its first question once the store has answered, free play's
// until then, the five in order as today's five's, what a screen reader hears ahead of each and
// 次>'s note, and its end with the fifth solved, passed or abandoned.
#include <ctime>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "game/daily_five.h"
#include "game/mode_names.h"
#include "game/puzzle_state.h"
#include "records/records_store.h"
#include "ui/play/daily_five_play.h"
#include "ui/play/daily_five_way.h"

namespace zunoria {
namespace {

using namespace std::chrono;

constexpr year_month_day kDay = year{2026} / December / 20;

class DailyFiveWayTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("TZ", "UTC");
    tzset();
  }

  void playedThrough_data() {
    // For each of the five: r solved, - passed with 次>; a: abandoned there.
    QTest::addColumn<QString>("checks");
    QTest::addColumn<bool>("over");
    QTest::newRow("all five solved") << "rrrrr" << true;
    QTest::newRow("the second passed") << "r-rrr" << true;
    QTest::newRow("the last passed") << "rrrr-" << true;
    QTest::newRow("abandoned on the third") << "rra" << true;
  }

  void playedThrough() {
    QFETCH(QString, checks);
    QFETCH(bool, over);
    QTemporaryDir dir;
    records::RecordsStore store(dir.filePath(QStringLiteral("records.sqlite3")).toStdString());
    QLabel label;
    std::int64_t steady = 0;
    DailyFivePlay daily(
        label, [&store] { return &store; }, nullptr, [&steady] { return steady; },
        [] { return sys_days(kDay) + hours(12); });
    int dealNow = 0;
    DailyFiveWay way(daily, [&dealNow] { ++dealNow; });
    PuzzleState state;
    QuestionDealer dealer(2);

    way.Begin(state);
    // Until the store says whether the day is completed, 次> is free play's.
    QVERIFY(!way.Next(state, dealer));
    QVERIFY(!way.Over());
    QTRY_COMPARE(dealNow, 1);

    const auto five = DailyFive(kDay);
    for (qsizetype k = 0; k < checks.size(); ++k) {
      if (checks[k] == u'a') {
        way.Abandon();
        QCOMPARE(label.text(), QString());
        break;
      }
      const std::optional<Dealt> dealt = way.Next(state, dealer);
      QVERIFY(dealt);
      QCOMPARE(dealt->digits, five[k]);
      QCOMPARE(dealt->mode, mode::kDailyFive);
      QCOMPARE(dealt->day, std::string("2026-12-20"));
      QVERIFY(!dealt->fromDealer);
      // Heard from the play itself, whatever the label shows meanwhile.
      label.setText(QStringLiteral("x"));
      QString lead = QStringLiteral(u"今日の5問");
      if (k > 0 && checks[k - 1] == u'-') lead += QStringLiteral(u" %1問目は未解答").arg(k);
      lead += QStringLiteral(u" %1/5 ★%1").arg(k + 1);
      QCOMPARE(QString::fromStdString(way.Lead()), lead);
      QVERIFY(!way.EndingNote().empty());
      QVERIFY(!way.NextNote().empty());
      steady += 1000;
      if (checks[k] == u'r') {
        way.Checked(true);
        QVERIFY(way.NextNote().empty());
      }
      QCOMPARE(way.Over(), k + 1 == kDailyCount && checks[k] == u'r');
    }
    // Past the fifth passed, 次> has nothing more of it.
    if (!way.Over()) QVERIFY(!way.Next(state, dealer));
    QCOMPARE(way.Over(), over);
    QVERIFY(way.Lead().empty());
    QVERIFY(way.EndingNote().empty());
    QVERIFY(!daily.Active());
  }
};

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::DailyFiveWayTest)
#include "daily_five_way_test.moc"
