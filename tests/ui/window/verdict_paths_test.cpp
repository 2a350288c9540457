// One answer, one verdict, whichever way it reaches the check: the game's own check, typed on the
// keyboard and checked with Enter, or built on the keypad and checked with its "=".
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "game/puzzle_state.h"
#include "tests/ui/window_test_support.h"
#include "ui/keypad/key_button.h"
#include "ui/keypad/key_face.h"

namespace zunoria {
namespace {

using testing::SettingsFile;
using testing::Utf8;

void SetQuestion(Form1& form, const QString& digits) {
  for (int k = 0; k < 4; ++k) form.State().DIGIT[k] = std::string(1, digits[k].toLatin1());
  form.Text1->setText(digits);
}

// The keypad's key that types ch, or -1 for a character the keypad has no key for.
int KeyFor(QChar ch) {
  for (int key = 0; key < kCharacterKeys; ++key) {
    if (KeyCharacter(key) == ch) return key;
  }
  return -1;
}

class VerdictPathsTest : public QObject {
  Q_OBJECT

 private slots:
  void sameVerdictOnEveryPath_data();
  void sameVerdictOnEveryPath();
};

void VerdictPathsTest::sameVerdictOnEveryPath_data() {
  QTest::addColumn<QString>("via");  // check, typed or keypad
  QTest::addColumn<QString>("question");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("verdict");
  const QString notOneValue = Utf8(kMsgBadExpression);
  const struct {
    const char* name;
    const char* question;
    const char* answer;
    QString verdict;
  } answers[] = {
      {"two groups side by side", "2135", "(3-1)(2*5)", notOneValue},
      {"a digit and two groups", "2135", "3(1)(2*5)", notOneValue},
      {"two sums side by side", "2135", "(1+3)(2*5)", notOneValue},
      {"a group before a digit", "2135", "(3*1)2*5", notOneValue},
      {"three groups", "9873", "(9)(8)(7+3)", notOneValue},
      {"a word after a group, no answer", "3478", "(3+4+7+8)10x", notOneValue},
      {"a word before a group", "3718", "abc(3*(7-1))-8", notOneValue},
      {"a digit before a group", "2135", "2(1+3)+5", notOneValue},
      {"a digit after a group", "2135", "(1+3)2+5", notOneValue},
      {"a word at the end", "7231", "(7+3)*(2-1)a", notOneValue},
      {"an empty pair goes", "7231", "7+3+()2-1", QStringLiteral(u"不正解:11")},
      {"an empty pair in a correct answer", "2135", "5+3+()2*1", QStringLiteral(u"正解")},
  };
  for (const char* via : {"check", "typed", "keypad"}) {
    for (const auto& row : answers) {
      QTest::addRow("%s, %s", row.name, via) << via << row.question << row.answer << row.verdict;
    }
  }
}

void VerdictPathsTest::sameVerdictOnEveryPath() {
  QFETCH(QString, via);
  QFETCH(QString, question);
  QFETCH(QString, answer);
  QFETCH(QString, verdict);
  SettingsFile settings;
  Form1 form(settings.Path());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  SetQuestion(form, question);

  if (via == "check") {
    PuzzleState state = form.State();
    QCOMPARE(Utf8(CheckAnswer(state, answer.toStdString(), false).verdict), verdict);
    return;
  }
  form.Text2->setFocus();
  if (via == "typed") {
    QTest::keyClicks(form.Text2, answer);
    QTest::keyClick(form.Text2, Qt::Key_Return);
  } else {
    // The keypad has no letters: those are typed at its caret, as a player would have to.
    for (const QChar ch : answer) {
      const int key = KeyFor(ch);
      if (key < 0) {
        QTest::keyClicks(form.Text2, QString(ch));
      } else {
        QTest::mouseClick(form.Picture1(key), Qt::LeftButton);
      }
    }
    QCOMPARE(form.Text2->text(), answer);
    QTest::mouseClick(form.Picture1(kKeyCheck), Qt::LeftButton);
  }
  QCOMPARE(form.Label1->text(), verdict);
  QCOMPARE(form.Text2->text(), answer);
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::VerdictPathsTest)
#include "verdict_paths_test.moc"
