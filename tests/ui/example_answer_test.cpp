// The example-answer item: a correct answer for the question on screen, or why there is none,
// and never while a time attack counts.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "ui/example_answer.h"
#include "ui/menu_window.h"
#include "window_test_support.h"

namespace zunoria {
namespace {

using testing::SettingsFile;

// Each test runs on a fresh settings file and a shown window from init(), so a count, answer or
// time attack left by one test cannot reach the next.
class ExampleAnswerTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    settings_ = std::make_unique<SettingsFile>();
    form_ = std::make_unique<Form1>(settings_->Path());
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() {
    // A failed check returns from the test at once and can leave the message box open, so it is
    // closed here before its window goes.
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
    // The window was given the settings file's path, so it goes first and the file after it.
    form_.reset();
    settings_.reset();
  }

  void showsTheSimplestAnswerAndChangesNothingElse_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("solvable");
    QTest::newRow("7231") << "7231" << true;
    // (3-7/4)*8 is 10, but 7/4 leaves a remainder, so the question counts as having no answer.
    QTest::newRow("3478, no answer") << "3478" << false;
    QTest::newRow("8734, no answer in another order") << "8734" << false;
  }

  void showsTheSimplestAnswerAndChangesNothingElse() {
    QFETCH(QString, question);
    QFETCH(bool, solvable);
    // The digits go into the state, which CheckAnswer reads below, and into Text1, which shows
    // them; both must hold the same question.
    for (int k = 0; k < 4; ++k) form_->State().DIGIT[k] = question.mid(k, 1).toStdString();
    form_->Text1->setText(question);
    // A half-typed answer, the focus and a count of 2 are set as markers and compared again once
    // the box has closed.
    form_->Text2->setText(QStringLiteral("7+"));
    form_->Text2->setFocus();
    form_->State().OK_CNT = 2;

    // The box is looked up right after trigger() returns, so the item must open it without waiting
    // for it to be closed.
    form_->Menu().mAnswer->trigger();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral(u"解答例"));
    const QString text = box->text();
    if (solvable) {
      const QString answer = text.section(QLatin1Char('\n'), 0, 0);
      // The answer is checked on a copy, so the check itself cannot alter the window's state,
      // which is compared below.
      PuzzleState check = form_->State();
      QCOMPARE(QString::fromStdString(CheckAnswer(check, answer.toStdString(), false).verdict),
               QStringLiteral(u"正解"));
      QVERIFY(!answer.contains(QLatin1Char('(')));  // 7*2-3-1 needs none
      QVERIFY(text.contains(QStringLiteral(u"通り")));
    } else {
      QCOMPARE(text, QStringLiteral(u"この問題は割り切れる計算だけでは10にできません"));
    }
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QCOMPARE(form_->Text2->text(), QStringLiteral("7+"));
    QCOMPARE(form_->Text1->text(), question);
    QCOMPARE(form_->State().OK_CNT, 2);
    QTRY_COMPARE(QApplication::focusWidget(), form_->Text2);
  }

  void disabledWhileATimeAttackCounts() {
    QAction* item = form_->Menu().mAnswer;
    QVERIFY(item->isEnabled());
    form_->Menu().mTimeA->trigger();
    QVERIFY(form_->Timer1->isActive());
    QVERIFY(!item->isEnabled());
    item->trigger();  // a disabled action does nothing
    QVERIFY(!QApplication::activeModalWidget());
    // Ticks are called directly instead of waiting for the timer: after 62 the attack still runs,
    // and the 63rd ends it.
    for (int tick = 0; tick < 62; ++tick) form_->TimeAttackTick();
    QVERIFY(!item->isEnabled());  // one second still to go
    form_->TimeAttackTick();
    QVERIFY(!form_->Timer1->isActive());
    QVERIFY(item->isEnabled());
  }

 private:
  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Form1> form_;
};

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::ExampleAnswerTest)
#include "example_answer_test.moc"
