// 成績 without its charts module (a copy of the game without it, or Qt Charts missing): the
// charts' page says why and gives the charts' figures as text, and the rest of 成績 works.
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "records/records_store.h"
#include "tests/ui/records_test_support.h"
#include "ui/charts/charts_loader.h"
#include "ui/records/statistics_window.h"

namespace zunoria {
namespace {

using testing::At;

class ChartsMissingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void saysSoAndShowsTheFigures();

 private:
  QTemporaryDir empty_;
};

void ChartsMissingTest::initTestCase() { LookForStatisticsChartsIn({empty_.path()}); }

void ChartsMissingTest::saysSoAndShowsTheFigures() {
  testing::RecordsFile file;
  records::RecordsStore store(file.Path());
  const auto attack = store.StartAttack(At(0));
  const auto question = store.DealQuestion({"1357", At(0), "time_attack", attack, 3});
  store.RecordCheck({question, At(4), "7+5-3+1", "正解", true, 4.0, "c"});
  store.FinishAttack(attack, 1, At(60));

  QString why;
  QVERIFY(!StatisticsChartsModule(&why));
  QVERIFY2(why.contains(QStringLiteral("zunoria_charts")), qPrintable(why));

  StatisticsWindow window(store, At(100), nullptr);
  QVERIFY(testing::Loaded(&window));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.tabs()->setCurrentIndex(1);
  auto* missing = window.findChild<QLabel*>(QStringLiteral("chartsMissing"));
  QVERIFY(missing);
  QVERIFY(missing->isVisible());
  QVERIFY2(missing->text().startsWith(QStringLiteral(u"グラフを表示できません")),
           qPrintable(missing->text()));
  // The charts' own figures, as their summaries say them.
  auto* days = qobject_cast<QLabel*>(window.attacksChart());
  auto* times = qobject_cast<QLabel*>(window.solveTimeChart());
  QVERIFY(days && times);
  QVERIFY2(days->text().contains(QStringLiteral(u"最高 1問")), qPrintable(days->text()));
  QVERIFY2(times->text().contains(QStringLiteral(u"3通りの問題 平均 4.0秒")),
           qPrintable(times->text()));
  QCOMPARE(times->text(), times->accessibleDescription());
  // Everything else as ever.
  QCOMPARE(window.topAttacks()->rowCount(), 1);
  QVERIFY(testing::OpenedReview(window, window.topAttacks()));
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::ChartsMissingTest)
#include "charts_missing_test.moc"
