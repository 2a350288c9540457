// 問題を入力: what the dialog takes and what it refuses, with the refusal's words; through the
// keyboard alone, and with nothing changed by a refusal.
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/dialogs/own_question_dialog.h"

namespace zunoria {
namespace {

// As the keys type ASCII, and as an input method commits anything else.
void Type(QLineEdit* input, const QString& text) {
  bool ascii = true;
  for (const QChar c : text) ascii = ascii && c.unicode() < 0x80;
  if (ascii) {
    QTest::keyClicks(input, text);
    return;
  }
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(input, &commit);
}

class OwnQuestionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void typed_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("digits");   // taken, in the order typed; empty when refused
    QTest::addColumn<QString>("message");  // the refusal shown; empty when taken
    const QString four = QStringLiteral(u"0～9の数字を４個入力してください");
    QTest::newRow("a ticket's number") << "3719"
                                       << "3719"
                                       << "";
    QTest::newRow("blanks between") << " 3 7 1 9 "
                                    << "3719"
                                    << "";
    QTest::newRow("full-width from an input method") << QStringLiteral(u"３７１９") << "3719"
                                                     << "";
    QTest::newRow("a plate with a 0") << "0815"
                                      << "0815"
                                      << "";
    QTest::newRow("repeats") << "2020"
                             << "2020"
                             << "";
    QTest::newRow("too few") << "371"
                             << ""
                             << QStringLiteral(u"数字が足りません（3個）。\n") + four +
                                    QStringLiteral(u"。");
    QTest::newRow("too many") << "37192"
                              << ""
                              << QStringLiteral(u"数字が多すぎます（5個）。\n") + four +
                                     QStringLiteral(u"。");
    QTest::newRow("not a digit") << "37a9"
                                 << ""
                                 << QStringLiteral(u"数字以外の文字「a」が入っています。\n") +
                                        four + QStringLiteral(u"。");
    QTest::newRow("a sign") << "3-719"
                            << ""
                            << QStringLiteral(u"数字以外の文字「-」が入っています。\n") + four +
                                   QStringLiteral(u"。");
    QTest::newRow("nothing") << ""
                             << "" << four;
    // Pasted from a page: every kind of blank is passed over, what does not show is named by
    // its code, and a paste of any length is read whole.
    QTest::newRow("no-break and zero-width spaces")
        << QStringLiteral(u"3\u00A07\u200B1\u30009") << "3719"
        << "";
    QTest::newRow("a right-to-left override")
        << QStringLiteral(u"37\u202E19") << ""
        << QStringLiteral(u"数字以外の文字「U+202E」が入っています。\n") + four +
               QStringLiteral(u"。");
    QTest::newRow("a megabyte pasted")
        << QString(512 * 1024, QChar(0x3000)) + QStringLiteral(u"3719") << "3719"
        << "";
  }

  // Typed and sent with Enter, as a player without a mouse does.
  void typed() {
    QFETCH(QString, typed);
    QFETCH(QString, digits);
    QFETCH(QString, message);
    OwnQuestionDialog dialog;
    QSignalSpy chosen(&dialog, &OwnQuestionDialog::questionChosen);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.Input);
    Type(dialog.Input, typed);
    QTest::keyClick(dialog.Input, Qt::Key_Return);
    QCOMPARE(dialog.Message->text(), message);
    if (digits.isEmpty()) {
      QCOMPARE(chosen.count(), 0);
      QVERIFY(dialog.isVisible());
      QCOMPARE(dialog.result(), 0);
      // What was typed stays, to be mended, and the refusal is heard where the player types.
      QCOMPARE(dialog.Input->text(), typed);
      QCOMPARE(dialog.Input->accessibleDescription(), message);
      QCOMPARE(QApplication::focusWidget(), dialog.Input);
    } else {
      QCOMPARE(chosen.count(), 1);
      QCOMPARE(chosen.at(0).at(0).toString(), digits);
      QVERIFY(!dialog.isVisible());
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
  }

  // A refusal follows the typing while it is mended, goes once the text is mended, and the
  // question is then taken.
  void mendedAfterARefusal() {
    OwnQuestionDialog dialog;
    QSignalSpy chosen(&dialog, &OwnQuestionDialog::questionChosen);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClicks(dialog.Input, QStringLiteral("33x9"));
    dialog.Buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.Message->text().startsWith(QStringLiteral(u"数字以外の文字「x」")));
    // The refused text is selected: typing replaces it.
    QTest::keyClicks(dialog.Input, QStringLiteral("12"));
    QVERIFY(dialog.Message->text().startsWith(QStringLiteral(u"数字が足りません（2個）")));
    QTest::keyClicks(dialog.Input, QStringLiteral("34"));
    QCOMPARE(dialog.Message->text(), QString());
    QCOMPARE(dialog.Input->accessibleDescription(), QString());
    QCOMPARE(chosen.count(), 0);
    QTest::keyClick(dialog.Input, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("1234"));
  }

  void escapeCancels() {
    OwnQuestionDialog dialog;
    QSignalSpy chosen(&dialog, &OwnQuestionDialog::questionChosen);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClicks(dialog.Input, QStringLiteral("1234"));
    QTest::keyClick(dialog.Input, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  // Tab reaches both buttons; a screen reader hears what the box and the message are.
  void keyboardAndNames() {
    OwnQuestionDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(!dialog.Input->accessibleName().isEmpty());
    QVERIFY(!dialog.Message->accessibleName().isEmpty());
    QSet<QWidget*> reached;
    for (int k = 0; k < 4; ++k) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached.insert(QApplication::focusWidget());
    }
    QVERIFY(reached.contains(dialog.Buttons->button(QDialogButtonBox::Ok)));
    QVERIFY(reached.contains(dialog.Buttons->button(QDialogButtonBox::Cancel)));
    QVERIFY(reached.contains(dialog.Input));
  }
};

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::OwnQuestionDialogTest)
#include "own_question_dialog_test.moc"
