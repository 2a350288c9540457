// What waits for the first frame runs once, after the window's first paint and never before it;
// a window that is never painted still gets it, a few seconds on, and one closed first as it
// closes.
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include "app/first_frame.h"

namespace zunoria {
namespace {

class FirstFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void runsOnceAfterThePaint();
  void runsWithoutAPaintToo();
  void runsAtTheLatestAsTheWindowCloses();
};

void FirstFrameTest::runsOnceAfterThePaint() {
  QWidget window;
  int runs = 0;
  bool paintedFirst = false;
  AfterFirstFrame(window, [&] {
    ++runs;
    paintedFirst = window.isVisible();
  });
  QCoreApplication::processEvents();
  QCOMPARE(runs, 0);  // not shown, nothing painted yet
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_COMPARE(runs, 1);
  QVERIFY(paintedFirst);
  window.update();
  QTest::qWait(300);
  QCOMPARE(runs, 1);
}

void FirstFrameTest::runsWithoutAPaintToo() {
  QWidget window;
  int runs = 0;
  AfterFirstFrame(window, [&] { ++runs; });
  QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 10000);
}

// The game closed at once (a signal at start-up) still opens its records to write them.
void FirstFrameTest::runsAtTheLatestAsTheWindowCloses() {
  QWidget window;
  int runs = 0;
  bool openAtTheTime = false;
  AfterFirstFrame(window, [&] {
    ++runs;
    openAtTheTime = window.isVisible();
  });
  window.show();
  window.close();
  QCOMPARE(runs, 1);
  QVERIFY(openAtTheTime);
  QTest::qWait(300);
  QCOMPARE(runs, 1);
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::FirstFrameTest)
#include "first_frame_test.moc"
