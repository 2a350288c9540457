// The answer box's caret: it blinks while the player is busy and stands still after a pause.
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

#include "ui/window/caret_rest.h"

namespace zunoria {
namespace {

constexpr int kFlashTime = 100;  // the desktop's period here: a blink every 50 ms
constexpr int kPause = 400;

int FlashTime() { return QGuiApplication::styleHints()->cursorFlashTime(); }

// Counts the repaints of a text box, which while its caret blinks come with every blink.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int Take() { return std::exchange(count_, 0); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count_;
    return false;
  }

 private:
  int count_ = 0;
};

class CaretRestTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QGuiApplication::styleHints()->setCursorFlashTime(kFlashTime); }

  // The whole point: a focused box that nobody types into stops repainting.
  void focusedBoxStopsBlinkingAfterThePause() {
    QLineEdit box;
    box.show();
    box.activateWindow();
    box.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    PaintCounter paints(&box);
    CaretRest rest(nullptr, kPause);

    QTest::qWait(kPause / 2);
    QVERIFY(!rest.Resting());
    QVERIFY2(paints.Take() >= 2, "the caret blinks before the pause is over");

    QTRY_VERIFY(rest.Resting());
    QCOMPARE(FlashTime(), 0);
    QTest::qWait(50);  // the repaint that draws the caret steady
    paints.Take();
    QTest::qWait(3 * kFlashTime);
    QCOMPARE(paints.Take(), 0);

    QTest::keyClick(&box, Qt::Key_7);
    QCOMPARE(box.text(), QStringLiteral("7"));
    QVERIFY(!rest.Resting());
    QCOMPARE(FlashTime(), kFlashTime);
    QTest::qWait(kPause / 2);
    QVERIFY2(paints.Take() >= 2, "typing starts the blinking again");
    QTRY_VERIFY(rest.Resting());
  }

  void inputWakesTheCaret_data() {
    QTest::addColumn<bool>("key");
    QTest::newRow("key press") << true;
    QTest::newRow("mouse press") << false;
  }
  void inputWakesTheCaret() {
    QFETCH(bool, key);
    QLineEdit box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    CaretRest rest(nullptr, kPause);
    QTRY_VERIFY(rest.Resting());
    if (key) {
      QTest::keyClick(&box, Qt::Key_Left);
    } else {
      QTest::mouseClick(&box, Qt::LeftButton);
    }
    QVERIFY(!rest.Resting());
    QCOMPARE(FlashTime(), kFlashTime);
    // Input keeps pushing the rest back.
    QTest::qWait(kPause * 2 / 3);
    QTest::keyClick(&box, Qt::Key_Right);
    QTest::qWait(kPause * 2 / 3);
    QVERIFY(!rest.Resting());
    QTRY_VERIFY(rest.Resting());
  }

  void endingLeavesTheDesktopsBlink() {
    {
      CaretRest rest(nullptr, 10);
      QTRY_VERIFY(rest.Resting());
    }
    QCOMPARE(FlashTime(), kFlashTime);
  }
};

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::CaretRestTest)
#include "caret_rest_test.moc"
