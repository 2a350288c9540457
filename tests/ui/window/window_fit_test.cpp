// Every window of the game opens within the room its screen has for windows, and can be made no
// larger than that: on a 1600 x 1000 screen, at scale 1 and (run again with QT_SCALE_FACTOR=2)
// at scale 2, where a window sized for one scale had its buttons below the screen's edge.
#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "records/records_store.h"
#include "tests/ui/records_test_support.h"
#include "tests/ui/window_test_support.h"
#include "ui/menu/menu_window.h"
#include "ui/records/review_window.h"
#include "ui/records/statistics_window.h"

namespace zunoria {
namespace {

using testing::At;

// A history with some of everything 成績 shows: solved questions and attacks on several days.
void Play(records::RecordsStore& store) {
  for (int day = 0; day < 20; ++day) {
    const auto attack = store.StartAttack(At(day * 86400.0));
    const auto question = store.DealQuestion({"1357", At(day * 86400.0), "time_attack", attack, 3});
    store.RecordCheck({question, At(day * 86400.0 + 9), "7+5-3+1", "正解", true, 9.0, "c"});
    store.FinishAttack(attack, 1 + day % 7, At(day * 86400.0 + 60));
  }
}

class WindowFitTest : public QObject {
  Q_OBJECT

 private slots:
  void everyWindowWithinTheScreen_data();
  void everyWindowWithinTheScreen();
};

void WindowFitTest::everyWindowWithinTheScreen_data() {
  QTest::addColumn<QString>("item");
  QTest::newRow("the main window") << QString();
  QTest::newRow("成績") << QStringLiteral("mStats");
  QTest::newRow("成績's export") << QStringLiteral("export");
  QTest::newRow("成績's review") << QStringLiteral("review");
  QTest::newRow("遊び方") << QStringLiteral("mHelp");
  QTest::newRow("the about box") << QStringLiteral("mver");
  QTest::newRow("問題を入力") << QStringLiteral("mOwn");
  QTest::newRow("ヒント") << QStringLiteral("mHint");
  QTest::newRow("解答例") << QStringLiteral("mAnswer");
}

void WindowFitTest::everyWindowWithinTheScreen() {
  QFETCH(QString, item);
  testing::SettingsFile settings;
  testing::RecordsFile file;
  {
    records::RecordsStore store(file.Path());
    Play(store);
  }
  Form1 form(settings.Path(), QuestionDealer(31));
  form.KeepRecords(file.Path());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  MenuWindow& menu = form.Menu();
  const QMap<QString, QAction*> actions = {
      {QStringLiteral("mStats"), menu.mStats}, {QStringLiteral("mHelp"), menu.mHelp},
      {QStringLiteral("mver"), menu.mver},     {QStringLiteral("mOwn"), menu.mOwn},
      {QStringLiteral("mHint"), menu.mHint},   {QStringLiteral("mAnswer"), menu.mAnswer}};
  // Modal boxes are opened by a queued call, so the checks run while they are open.
  if (actions.contains(item)) {
    QTimer::singleShot(0, actions[item], &QAction::trigger);
  } else if (!item.isEmpty()) {
    menu.mStats->trigger();
    auto* statistics = testing::Loaded(form.findChild<StatisticsWindow*>());
    QVERIFY(statistics);
    if (item == QStringLiteral("export")) statistics->Export();
    if (item == QStringLiteral("review"))
      QVERIFY(testing::OpenedReview(*statistics, statistics->topAttacks()));
  }
  QWidgetList windows;
  auto open = [&windows] {
    windows.clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && !qobject_cast<QMenu*>(window)) windows << window;
    }
    return windows.size();
  };
  QTRY_VERIFY(open() > (item.isEmpty() ? 0 : 1));
  QTest::qWait(20);
  open();
  for (QWidget* window : windows) {
    const QRect room = window->screen()->availableGeometry();
    const QString name = window->objectName() + u' ' + window->windowTitle();
    QVERIFY2(room.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
                            .arg(name)
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(room.width())
                            .arg(room.height())));
    // And it can be made smaller than the screen, with room left for a title bar.
    const QSize smallest = window->minimumSize().expandedTo(window->minimumSizeHint());
    QVERIFY2(smallest.width() <= room.width() && smallest.height() + 40 <= room.height(),
             qPrintable(QStringLiteral("%1 no smaller than %2x%3")
                            .arg(name)
                            .arg(smallest.width())
                            .arg(smallest.height())));
  }
  for (QWidget* window : windows) {
    if (window != &form) window->close();
  }
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::WindowFitTest)
#include "window_fit_test.moc"
