// The answer box under a Japanese player's full-width input: typed, pasted or committed by an
// input method, it reaches the check as the ASCII an answer is written in.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "game/messages.h"
#include "tests/ui/window_test_support.h"

namespace zunoria {
namespace {

using testing::SettingsFile;
using testing::Utf8;

class HalfWidthAnswerTest : public QObject {
  Q_OBJECT

 private slots:
  void fullWidthInput_data();
  void fullWidthInput();
};

void HalfWidthAnswerTest::fullWidthInput_data() {
  QTest::addColumn<QString>("via");
  QTest::addColumn<QString>("before");  // in the box already, the caret at the |
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("after");  // the box then, the caret at the |
  QTest::addColumn<bool>("correct");
  const auto row = [](const char* name, const char* via, const char16_t* before,
                      const char16_t* input, const char16_t* after, bool correct) {
    QTest::newRow(name) << QString::fromLatin1(via) << QString::fromUtf16(before)
                        << QString::fromUtf16(input) << QString::fromUtf16(after) << correct;
  };
  row("typed", "type", u"|", u"１＋２＋３＋４", u"1+2+3+4|", true);
  row("pasted", "paste", u"|", u"１＋２＋３＋４", u"1+2+3+4|", true);
  row("an input method's commit", "commit", u"|", u"１＋２＋３＋４", u"1+2+3+4|", true);
  row("times, minus sign, divided by", "paste", u"|", u"（３×４−２）÷１", u"(3*4-2)/1|", true);
  row("full-width * - / and an ideographic space", "type", u"|", u"４＊３　－２／１", u"4*3 -2/1|",
      true);
  row("pasted into the middle", "paste", u"1|+4", u"＋２＋３", u"1+2+3|+4", true);
  row("committed into the middle", "commit", u"(3*|-2)/1", u"４", u"(3*4|-2)/1", true);
  row("typed before the end", "type", u"1+2+3+|", u"４", u"1+2+3+4|", true);
  // A long vowel mark is a letter, not a minus: the check judges it as it does any letter.
  row("a long vowel mark stays", "type", u"|", u"４＊３ー２／１", u"4*3ー2/1|", false);
  row("a circled digit stays", "paste", u"|", u"①＋２＋３＋４", u"①+2+3+4|", false);
}

// The question is 1 2 3 4; Enter checks what the box then holds.
void HalfWidthAnswerTest::fullWidthInput() {
  QFETCH(QString, via);
  QFETCH(QString, before);
  QFETCH(QString, input);
  QFETCH(QString, after);
  QFETCH(bool, correct);
  SettingsFile settings;
  Form1 form(settings.Path());
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  form.State().DIGIT = {"1", "2", "3", "4"};
  form.Text1->setText(QStringLiteral("1234"));
  QLineEdit& answer = *form.Text2;
  answer.setFocus();
  answer.setText(QString(before).remove(u'|'));
  answer.setCursorPosition(int(before.indexOf(u'|')));

  if (via == "type") {
    for (QChar character : input) {
      QTest::sendKeyEvent(QTest::Click, &answer, Qt::Key_unknown, QString(character),
                          Qt::NoModifier);
    }
  } else if (via == "paste") {
    QApplication::clipboard()->setText(input);
    QTest::keyClick(&answer, Qt::Key_V, Qt::ControlModifier);
  } else {
    QInputMethodEvent commit;
    commit.setCommitString(input);
    QApplication::sendEvent(&answer, &commit);
  }
  QCOMPARE(answer.text(), QString(after).remove(u'|'));
  QCOMPARE(answer.cursorPosition(), after.indexOf(u'|'));

  QTest::keyClick(&answer, Qt::Key_Return);
  QCOMPARE(form.Label1->text() == Utf8(kVerdictCorrect), correct);
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::HalfWidthAnswerTest)
#include "half_width_answer_test.moc"
