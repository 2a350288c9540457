// The example-answer and hint items: essentially different answers for the question on screen
// with the ones the player has found, or the simplest one a step at a time, or why there is
// none; and never while a time attack counts.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "game/normal_form.h"
#include "info/game_facts.h"
#include "tests/ui/window_test_support.h"
#include "ui/dialogs/example_answer.h"
#include "ui/menu/menu_window.h"

namespace zunoria {
namespace {

using testing::SettingsFile;
using testing::Utf8;

const QString kNoAnswer = QStringLiteral(u"この問題は割り切れる計算だけでは10にできません");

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
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
    form_.reset();
    settings_.reset();
  }

  void exampleAnswers_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("count");
    QTest::newRow("1234, five answers") << "1234" << 5;
    QTest::newRow("2348, twelve answers, seven not shown") << "2348" << 12;
    QTest::newRow("3478, no answer") << "3478" << 0;
    QTest::newRow("8734, no answer in another order") << "8734" << 0;
  }

  void exampleAnswers() {
    QFETCH(QString, question);
    QFETCH(int, count);
    SetQuestion(question);
    QString text;
    ReadBox(form_->Menu().mAnswer, Utf8(facts::Caption("mAnswer")), text);
    if (QTest::currentTestFailed()) return;
    if (count == 0) {
      QCOMPARE(text, kNoAnswer);
      return;
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QStringLiteral(u"見つけた解答 0/%1").arg(count));
    if (count > 5) QCOMPARE(lines.takeLast(), QStringLiteral(u"ほかに %1 通り").arg(count - 5));
    QCOMPARE(lines.takeLast(), QStringLiteral(u"全部で %1 通り").arg(count));
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), std::min(count, 5));
    QVERIFY(!lines.front().contains(QLatin1Char('(')));  // the simplest needs no parentheses
    QStringList forms;
    for (const QString& answer : lines) {
      PuzzleState check = form_->State();
      QCOMPARE(QString::fromStdString(CheckAnswer(check, answer.toStdString(), false).verdict),
               QStringLiteral(u"正解"));
      const QString form = QString::fromStdString(NormalForm(answer.toStdString()));
      QVERIFY2(!forms.contains(form), qPrintable(answer + " repeats an answer above it"));
      forms.append(form);
    }
  }

  // Solving 1234 twice with one answer written two ways finds one answer, marked in the list.
  void foundAnswers() {
    SetQuestion(QStringLiteral("1234"));
    for (const char* answer : {"1+2+3+4", "4+3+2+1"}) {
      form_->Text2->setText(QLatin1StringView(answer));
      form_->Command1->click();
      QCOMPARE(form_->Label1->text(), QStringLiteral(u"正解"));
    }
    QString text;
    ReadBox(form_->Menu().mAnswer, Utf8(facts::Caption("mAnswer")), text);
    if (QTest::currentTestFailed()) return;
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.front(), QStringLiteral(u"1+2+3+4 ✓"));
    QCOMPARE(text.count(QStringLiteral(u"✓")), 1);
    QCOMPARE(lines.back(), QStringLiteral(u"見つけた解答 1/5"));

    // A wrong answer finds nothing; another idea is the second found.
    form_->Text2->setText(QStringLiteral("1+2*3+4"));
    form_->Command1->click();
    form_->Text2->setText(QStringLiteral("4*2+3-1"));
    form_->Command1->click();
    QCOMPARE(form_->Label1->text(), QStringLiteral(u"正解"));
    ReadBox(form_->Menu().mAnswer, Utf8(facts::Caption("mAnswer")), text);
    if (QTest::currentTestFailed()) return;
    QVERIFY(text.contains(QStringLiteral(u"2*4+3-1 ✓")));
    QCOMPARE(text.split(QLatin1Char('\n')).back(), QStringLiteral(u"見つけた解答 2/5"));
  }

  void hint_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("7231, from 2*7-1-3")
        << "7231" << QStringLiteral(u"ヒント 1/4\nまず 2*7 を計算してみましょう");
    QTest::newRow("1468, from 6+8-4*1, not 1*6")
        << "1468" << QStringLiteral(u"ヒント 1/3\nまず 6+8 を計算してみましょう");
    QTest::newRow("3478, no answer") << "3478" << kNoAnswer;
  }

  // The first hint begins the answer the example-answer box shows first, and gives away no
  // more.
  void hint() {
    QFETCH(QString, question);
    QFETCH(QString, sentence);
    SetQuestion(question);
    QString text;
    ReadBox(form_->Menu().mHint, Utf8(facts::Caption("mHint")), text);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(text, sentence);
    QString examples;
    ReadBox(form_->Menu().mAnswer, Utf8(facts::Caption("mAnswer")), examples);
    if (QTest::currentTestFailed()) return;
    if (sentence != kNoAnswer) {
      const QString step = text.section(QLatin1Char('\n'), 1).section(QLatin1Char(' '), 1, 1);
      QVERIFY(examples.section(QLatin1Char('\n'), 0, 0).contains(step));
    }
  }

  // Each ヒント on the same question is one rung further, the last the whole answer; a new
  // question starts at the first rung again.
  void hintLadder() {
    SetQuestion(QStringLiteral("1468"));
    const QStringList rungs = {
        QStringLiteral(u"ヒント 1/3\nまず 6+8 を計算してみましょう"),
        QStringLiteral(u"ヒント 2/3\n6+8 = 14。つぎに 14-4 を計算してみましょう"),
        QStringLiteral(u"ヒント 3/3\n14-4 = 10。答えのひとつ: 6+8-4*1"),
        QStringLiteral(u"ヒント 3/3\n14-4 = 10。答えのひとつ: 6+8-4*1"),
    };
    for (const QString& rung : rungs) {
      QString text;
      ReadBox(form_->Menu().mHint, Utf8(facts::Caption("mHint")), text);
      if (QTest::currentTestFailed()) return;
      QCOMPARE(text, rung);
    }
    form_->Command2->click();
    SetQuestion(QStringLiteral("1468"));  // dealt again
    QString text;
    ReadBox(form_->Menu().mHint, Utf8(facts::Caption("mHint")), text);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(text, rungs.front());
  }

  void levelShown_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("level");
    QTest::newRow("1234, five answers") << "1234" << QStringLiteral(u"難しさ ★1");
    QTest::newRow("7641, one sum alone") << "7641" << QStringLiteral(u"難しさ ★4");
    QTest::newRow("4679, one division of a group") << "4679" << QStringLiteral(u"難しさ ★5");
    QTest::newRow("3478, no answer") << "3478" << QStringLiteral(u"答えのない問題です");
  }

  // Both boxes say how hard the question is, under their own text.
  void levelShown() {
    QFETCH(QString, question);
    QFETCH(QString, level);
    SetQuestion(question);
    for (QAction* item : {form_->Menu().mAnswer, form_->Menu().mHint}) {
      item->trigger();
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      QCOMPARE(box->informativeText(), level);
      box->close();
      QTRY_VERIFY(!QApplication::activeModalWidget());
    }
  }

  void disabledWhileATimeAttackCounts_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("mAnswer") << "mAnswer";
    QTest::newRow("mHint") << "mHint";
  }

  void disabledWhileATimeAttackCounts() {
    QFETCH(QString, item);
    QAction* action = item == "mHint" ? form_->Menu().mHint : form_->Menu().mAnswer;
    QVERIFY(action->isEnabled());
    form_->Menu().mTimeA->trigger();
    QVERIFY(form_->Timer1->isActive());
    QVERIFY(!action->isEnabled());
    action->trigger();  // a disabled action does nothing
    QVERIFY(!QApplication::activeModalWidget());
    for (int tick = 1; tick < testing::kAttackTicks; ++tick) form_->TimeAttackTick();
    QVERIFY(!action->isEnabled());  // one second still to go
    form_->TimeAttackTick();
    QVERIFY(!form_->Timer1->isActive());
    QVERIFY(action->isEnabled());
  }

 private:
  void SetQuestion(const QString& question) {
    for (int k = 0; k < 4; ++k) form_->State().DIGIT[k] = question.mid(k, 1).toStdString();
    form_->Text1->setText(question);
  }

  // Opens the box through item, reads it into text and closes it again with Enter, checking
  // that the game is as it was: the answer begun, the question, the count and the focus.
  void ReadBox(QAction* item, const QString& title, QString& text) {
    form_->Text2->setText(QStringLiteral("7+"));
    form_->Text2->setFocus();
    form_->State().OK_CNT = 2;
    const QString question = form_->Text1->text();
    const std::array<std::string, 4> digits = form_->State().DIGIT;

    item->trigger();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), title);
    text = box->text();
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QCOMPARE(form_->Text2->text(), QStringLiteral("7+"));
    QCOMPARE(form_->Text1->text(), question);
    QCOMPARE(form_->State().DIGIT, digits);
    QCOMPARE(form_->State().OK_CNT, 2);
    QTRY_COMPARE(QApplication::focusWidget(), form_->Text2);
  }

  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Form1> form_;
};

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::ExampleAnswerTest)
#include "example_answer_test.moc"
