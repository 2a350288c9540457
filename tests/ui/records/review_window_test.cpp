// The review of a time attack: a row for each question, the missed ones with their simplest
// answer, and 「もう一度」 asking for the missed ones in the order dealt.
#include "ui/records/review_window.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace zunoria {
namespace {

// Builds ReviewItem values by hand and checks what the review makes of them. The rows test calls
// ReviewRows and ReviewRowText directly, without a window. The other tests pass items to a
// ReviewWindow, then read its table, press keys or buttons, and count replayRequested signals.
// Each test makes its own items and windows, so none depends on another having run.
records::ReviewItem Solved(const char* digits, const char* answer, double seconds) {
  records::ReviewItem item;
  item.digits = digits;
  item.solved = true;
  item.answer = answer;
  item.seconds = seconds;
  return item;
}

// Leaves solved and answer at their defaults, so the tests rely on a fresh ReviewItem counting as
// missed. An empty seconds means the time is unknown.
records::ReviewItem Missed(const char* digits, std::optional<double> seconds) {
  records::ReviewItem item;
  item.digits = digits;
  item.seconds = seconds;
  return item;
}

class ReviewWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs this with rows() by its _data suffix and runs rows() once for each newRow.
  void rows_data();
  void rows();
  void windowListsTheAttack();
  void againAsksForTheMissedInOrder();
  void enterClosesAndReplaysNothing();
  void nothingMissedNothingToPlayAgain();
};

void ReviewWindowTest::rows_data() {
  QTest::addColumn<bool>("solved");
  QTest::addColumn<QString>("digits");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<double>("seconds");        // negative: unknown
  QTest::addColumn<QStringList>("expected");  // level, answer, seconds, simplest

  // An empty level here stands for "some star level", checked by shape in rows(); an empty
  // simplest must match exactly.
  QTest::newRow("solved: the player's answer, no simplest")
      << true << "6481"
      << "(6-1)*8/4" << 9.0 << QStringList{QString(), "(6-1)*8/4", "9.0", QString()};
  // 20.26 also checks the rounding to one decimal: 20.3.
  QTest::newRow("missed: 未解答 and the simplest answer")
      << false << "1234"
      << "" << 20.26 << QStringList{QString(), "未解答", "20.3", "1+2+3+4"};
  QTest::newRow("missed without an answer: 答えなし")
      << false << "3478"
      << "" << 5.0 << QStringList{"答えなし", "未解答", "5.0", "答えなし"};
  QTest::newRow("missed in an attack never finished: no time")
      << false << "1234"
      << "" << -1.0 << QStringList{QString(), "未解答", "—", "1+2+3+4"};
}

void ReviewWindowTest::rows() {
  QFETCH(bool, solved);
  QFETCH(QString, digits);
  QFETCH(QString, answer);
  QFETCH(double, seconds);
  QFETCH(QStringList, expected);
  // The negative marker becomes nullopt only for missed rows; Solved gets seconds unchanged, so a
  // solved row needs a real time.
  const std::optional<double> time = seconds < 0 ? std::nullopt : std::optional(seconds);
  const records::ReviewItem item =
      solved ? Solved(digits.toLatin1().constData(), answer.toLatin1().constData(), seconds)
             : Missed(digits.toLatin1().constData(), time);
  const std::vector<ReviewRow> rows = ReviewRows({item});
  // A failed QCOMPARE returns from the test, so rows[0] is read only when the row exists.
  QCOMPARE(rows.size(), 1u);
  const ReviewRow& row = rows[0];
  QCOMPARE(row.digits, digits);
  // Every question with an answer has a level from ★1 to ★5.
  if (expected[0].isEmpty()) {
    // The size is tested first so that level[0] is in range; the character after the star isn't
    // checked.
    QVERIFY2(row.level.size() == 2 && row.level[0] == u'★', qPrintable(row.level));
  } else {
    QCOMPARE(row.level, expected[0]);
  }
  QCOMPARE(row.answer, expected[1]);
  QCOMPARE(row.seconds, expected[2]);
  QCOMPARE(row.simplest, expected[3]);
  QCOMPARE(row.missed, !solved);
  // What a screen reader hears holds all of it.
  const QString heard = ReviewRowText(row);
  // contains() is true for an empty string, so blank cells pass, and an unknown time's dash
  // needn't be spoken.
  for (const QString& part : expected)
    QVERIFY2(part == u"—" || heard.contains(part), qPrintable(heard));
}

void ReviewWindowTest::windowListsTheAttack() {
  ReviewWindow review(QStringLiteral(u"タイムアタックの結果 正解 1問"),
                      {Missed("1234", 12.0), Solved("6481", "(6-1)*8/4", 9.0)}, nullptr);
  QCOMPARE(review.windowTitle(), QStringLiteral(u"振り返り"));
  QTableWidget* table = review.table();
  QCOMPARE(table->rowCount(), 2);
  QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1234"));
  QCOMPARE(table->item(0, 2)->text(), QStringLiteral(u"未解答"));
  QCOMPARE(table->item(0, 4)->text(), QStringLiteral("1+2+3+4"));
  QCOMPARE(table->item(1, 2)->text(), QStringLiteral("(6-1)*8/4"));
  QCOMPARE(table->item(1, 3)->text(), QStringLiteral("9.0"));
  // The first cell's accessible text carries the answer column too, not just its own digits.
  QVERIFY(table->item(0, 0)->data(Qt::AccessibleTextRole).toString().contains(u"未解答"));
  QVERIFY(!table->accessibleName().isEmpty());
  // The keyboard reaches the list and both buttons.
  QVERIFY(table->focusPolicy() & Qt::TabFocus);
  QVERIFY(review.againButton()->focusPolicy() & Qt::TabFocus);
}

void ReviewWindowTest::againAsksForTheMissedInOrder() {
  // The solved question sits between two missed ones, and the missed ones aren't in numeric order,
  // so sorting or keeping 6481 would both fail.
  ReviewWindow review(QString(),
                      {Missed("2345", 3.0), Solved("6481", "(6-1)*8/4", 9.0), Missed("1234", 4.0)},
                      nullptr);
  QSignalSpy replay(&review, &ReviewWindow::replayRequested);
  review.show();
  QVERIFY(review.againButton()->isEnabled());
  QTest::mouseClick(review.againButton(), Qt::LeftButton);
  QCOMPARE(replay.count(), 1);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  QCOMPARE(replay[0][0].toStringList(), (QStringList{"2345", "1234"}));
  QVERIFY(!review.isVisible());
}

// 閉じる is the default: Enter on the list, wherever the review was opened from, only closes it;
// もう一度 wants its own press.
void ReviewWindowTest::enterClosesAndReplaysNothing() {
  ReviewWindow review(QString(), {Missed("2345", 3.0)}, nullptr);
  QSignalSpy replay(&review, &ReviewWindow::replayRequested);
  review.show();
  // focusWidget() is reliable only once the window is active.
  QVERIFY(QTest::qWaitForWindowActive(&review));
  QCOMPARE(QApplication::focusWidget(), review.table());
  QTest::keyClick(review.table(), Qt::Key_Return);
  QVERIFY(!review.isVisible());
  QCOMPARE(replay.count(), 0);

  // The same window is shown again with the spy still attached. The count was 0 after the first
  // Enter, so the 1 below comes from the button alone.
  review.show();
  QVERIFY(QTest::qWaitForWindowActive(&review));
  review.againButton()->setFocus();
  QTest::keyClick(review.againButton(), Qt::Key_Return);
  QCOMPARE(replay.count(), 1);
}

// The button must be disabled both when every question was solved and when there are no questions.
void ReviewWindowTest::nothingMissedNothingToPlayAgain() {
  ReviewWindow all(QString(), {Solved("6481", "(6-1)*8/4", 9.0)}, nullptr);
  QVERIFY(!all.againButton()->isEnabled());
  ReviewWindow none(QString(), {}, nullptr);
  QCOMPARE(none.table()->rowCount(), 0);
  QVERIFY(!none.againButton()->isEnabled());
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::ReviewWindowTest)
#include "review_window_test.moc"
