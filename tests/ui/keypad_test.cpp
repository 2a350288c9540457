// The on-screen keypad: what each key does to the answer box, and its pressed face.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "window_test_support.h"

namespace zunoria {
namespace {

using testing::SetQuestion7231;
using testing::SettingsFile;

// Drives a freshly shown form through simulated mouse events and compares the answer box, caret,
// focus and key faces with expected values. Each key has two labels in Picture1, the raised face
// at its own number and the pressed one kKeyCount further on; a press swaps the first for the
// second and the release swaps them back and performs the key. Most tests therefore go press or
// click, then inspect Text2, while key() runs once per row of key_data(). State().C_POS is checked
// alongside the visible caret.
class KeypadTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void facesAreDrawnForTheScreen();
  void key_data();
  void key();
  void everyCharacterKeyTypesItsCharacter();
  void pressedFaceShowsWhileHeld();
  void releaseBelongsToThePressedKey();
  void otherButtonsDuringAPressAreIgnored();
  void doubleClickTypesTwice();
  void checkKeyLeavesTheCaret();

 private:
  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Form1> form_;
};

// Qt Test runs this before every test function and every data row, so no text, caret or held key
// carries over. The wait matters because isVisible() is true only once the form itself is shown.
void KeypadTest::init() {
  settings_ = std::make_unique<SettingsFile>();
  form_ = std::make_unique<Form1>(settings_->Path());
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void KeypadTest::cleanup() {
  // The form goes first, since it was built on the path that settings_ supplies.
  form_.reset();
  settings_.reset();
}

void KeypadTest::facesAreDrawnForTheScreen() {
  const qreal ratio = form_->devicePixelRatioF();
  // A failed QCOMPARE returns from this lambda only, so the loop below still goes on to the
  // remaining keys.
  const auto drawnForTheScreen = [ratio](const QLabel* face, int key, bool pressed) {
    QCOMPARE(face->pixmap().devicePixelRatio(), ratio);
    // A face is 17 by 17 logical pixels, so a ratio of 2 asks for 34 by 34. QSize rounds
    // fractions: 1.5 gives 25.5, hence 26.
    QCOMPARE(face->pixmap().size(), QSize(17, 17) * ratio);  // one device pixel per pixel
    QCOMPARE(face->pixmap().toImage(), DrawKeyFace(key, pressed, ratio).toImage());
  };
  for (int key = 0; key < kKeyCount; ++key) {
    drawnForTheScreen(form_->Picture1[key], key, false);
    // A pressed face is drawn when its key first goes down.
    QTest::mousePress(form_->Picture1[key], Qt::LeftButton);
    drawnForTheScreen(form_->Picture1[key + kKeyCount], key, true);
    // The key must come up before the next one is pressed, because a press during a held one is
    // ignored.
    QTest::mouseRelease(form_->Picture1[key + kKeyCount], Qt::LeftButton);
  }
}

// Rows must stream their values in the order of the columns. Keys 0 to 15 type characters, 16 and
// 17 move the caret left and right, and 18 is Del.
void KeypadTest::key_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("selectionStart");
  QTest::addColumn<int>("selectionLength");  // 0: a plain caret at selectionStart
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<QString>("result");
  QTest::addColumn<int>("caret");
  const QString sum = QStringLiteral("7+3");
  QTest::newRow("7 into an empty answer") << QString() << 0 << 0 << 0 << Qt::LeftButton << "7" << 1;
  QTest::newRow("* after the 7") << sum << 1 << 0 << 7 << Qt::LeftButton << "7*+3" << 2;
  QTest::newRow("( at the start") << sum << 0 << 0 << 13 << Qt::LeftButton << "(7+3" << 1;
  QTest::newRow(") at the end") << sum << 3 << 0 << 14 << Qt::LeftButton << "7+3)" << 4;
  QTest::newRow("right button types too") << sum << 3 << 0 << 12 << Qt::RightButton << "7+30" << 4;
  QTest::newRow("middle button types too") << sum << 0 << 0 << 8 << Qt::MiddleButton << "17+3" << 1;
  // The selection covers "+3", yet the new "+" goes in at its start, position 1, and replaces
  // nothing.
  QTest::newRow("insert at a selection keeps it")
      << sum << 1 << 2 << 15 << Qt::LeftButton << "7++3" << 2;
  QTest::newRow("left at the start stays") << sum << 0 << 0 << 16 << Qt::LeftButton << sum << 0;
  QTest::newRow("left in the middle") << sum << 2 << 0 << 16 << Qt::LeftButton << sum << 1;
  QTest::newRow("right at the end stays") << sum << 3 << 0 << 17 << Qt::LeftButton << sum << 3;
  QTest::newRow("right in the middle") << sum << 1 << 0 << 17 << Qt::LeftButton << sum << 2;
  // Starting at 3 with length -2 selects back to 1 and leaves the caret there, so one step right
  // ends at 2.
  QTest::newRow("right from a backward selection")
      << sum << 3 << -2 << 17 << Qt::LeftButton << sum << 2;
  // With nothing after the caret, Del takes the character before it: the "3" goes and the caret
  // drops from 3 to 2. Elsewhere it takes the one after, as the next row shows with the "+".
  QTest::newRow("Del at the end") << sum << 3 << 0 << 18 << Qt::LeftButton << "7+" << 2;
  QTest::newRow("Del after the 7") << sum << 1 << 0 << 18 << Qt::LeftButton << "73" << 1;
  QTest::newRow("Del at the start") << sum << 0 << 0 << 18 << Qt::LeftButton << "+3" << 0;
  QTest::newRow("Del removes one character of a selection")
      << sum << 0 << 3 << 18 << Qt::LeftButton << "+3" << 0;
  QTest::newRow("Del on an empty answer")
      << QString() << 0 << 0 << 18 << Qt::LeftButton << QString() << 0;
}

void KeypadTest::key() {
  QFETCH(QString, text);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  QFETCH(int, key);
  QFETCH(Qt::MouseButton, button);
  QFETCH(QString, result);
  QFETCH(int, caret);
  QLineEdit* answer = form_->Text2;
  answer->setText(text);
  if (selectionLength != 0) {
    // A selection lasts only while the answer box keeps the focus, which the keys never take.
    answer->setFocus();
    answer->setSelection(selectionStart, selectionLength);
  } else {
    answer->setCursorPosition(selectionStart);
    // Focus starts elsewhere so that the focus check after the click proves the key hands it to
    // the answer box.
    form_->Command1->setFocus();
  }

  QTest::mouseClick(form_->Picture1[key], button);
  QCOMPARE(answer->text(), result);
  QCOMPARE(answer->cursorPosition(), caret);
  QCOMPARE(form_->focusWidget(), answer);
  // C_POS keeps the position from before the key acted, not the resulting caret. For a backward
  // selection that is its left end: 3 + -2 = 1.
  QCOMPARE(form_->State().C_POS,
           selectionLength < 0 ? selectionStart + selectionLength : selectionStart);
  QVERIFY(!QApplication::activePopupWidget());  // no menu opened on the way
}

void KeypadTest::everyCharacterKeyTypesItsCharacter() {
  for (int key = 0; key < 16; ++key) QTest::mouseClick(form_->Picture1[key], Qt::LeftButton);
  QCOMPARE(form_->Text2->text(), QStringLiteral("789/456*123-0()+"));
}

void KeypadTest::pressedFaceShowsWhileHeld() {
  QLabel* raised = form_->Picture1[5];
  // The pressed face of key 5, at 5 + kKeyCount with 20 keys.
  QLabel* pressed = form_->Picture1[25];
  QTest::mousePress(raised, Qt::LeftButton);
  QVERIFY(!raised->isVisible());
  QVERIFY(pressed->isVisible());
  QVERIFY(form_->Text2->text().isEmpty());  // the key acts on release
  // The raised label is hidden by now, so the release goes to the face that took its place.
  QTest::mouseRelease(pressed, Qt::LeftButton);
  QVERIFY(raised->isVisible());
  QVERIFY(!pressed->isVisible());
  QCOMPARE(form_->Text2->text(), QStringLiteral("5"));
}

void KeypadTest::releaseBelongsToThePressedKey() {
  // Press the 9 key, then let go over the answer box and over the neighbouring key.
  QTest::mousePress(form_->Picture1[2], Qt::LeftButton);
  QTest::mouseRelease(form_->Text2, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mousePress(form_->Picture1[2], Qt::LeftButton);
  QTest::mouseRelease(form_->Picture1[3], Qt::LeftButton);
  // One 9 per round: the spot where the button comes up neither cancels the key nor types the
  // neighbour's 4th-key character.
  QCOMPARE(form_->Text2->text(), QStringLiteral("99"));
  QVERIFY(form_->Picture1[2]->isVisible());
  QVERIFY(!form_->Picture1[22]->isVisible());
  QVERIFY(!form_->Picture1[23]->isVisible());
}

void KeypadTest::otherButtonsDuringAPressAreIgnored() {
  QTest::mousePress(form_->Picture1[0], Qt::LeftButton);
  QTest::mousePress(form_->Picture1[1], Qt::RightButton);  // lands on the held key's face
  QVERIFY(form_->Picture1[1]->isVisible());
  QTest::mouseRelease(form_->Picture1[0], Qt::LeftButton);
  // This late right release has no press of its own to finish; if it counted, the answer would
  // read "78".
  QTest::mouseRelease(form_->Picture1[1], Qt::RightButton);
  QCOMPARE(form_->Text2->text(), QStringLiteral("7"));
  QVERIFY(!QApplication::activePopupWidget());
}

// Qt delivers the second press as a double-click event, so the key has to treat that event as
// another press to type twice.
void KeypadTest::doubleClickTypesTwice() {
  QTest::mouseDClick(form_->Picture1[1], Qt::LeftButton);
  QCOMPARE(form_->Text2->text(), QStringLiteral("88"));
}

void KeypadTest::checkKeyLeavesTheCaret() {
  SetQuestion7231(*form_);
  form_->Text2->setText(QStringLiteral("7+3*2/1"));
  form_->Text2->setCursorPosition(2);
  QTest::mouseClick(form_->Picture1[19], Qt::LeftButton);
  // Multiplication and division bind tighter: 7 + 3*2/1 is 13, where strict left-to-right working
  // would give 20.
  QCOMPARE(form_->Label1->text(), QStringLiteral(u"不正解:13"));
  QCOMPARE(form_->Text2->cursorPosition(), 2);
  QCOMPARE(form_->State().C_POS, 2);
}

}  // namespace
}  // namespace zunoria

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(zunoria::KeypadTest)
#include "keypad_test.moc"
