// The main window: layout, start-up from the settings file, Check, Next and the closing step.
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/closing_step.h"
#include "info/game_facts.h"
#include "settings/settings_record.h"
#include "tests/settings/replacements.h"
#include "tests/ui/window_test_support.h"
#include "ui/keypad/key_button.h"
#include "ui/keypad/key_face.h"
#include "ui/menu/menu_window.h"

namespace zunoria {
namespace {

using testing::EndsTheProgram;
using testing::SetQuestion7231;
using testing::SettingsFile;

using testing::Utf8;

const QString kInstructionText = Utf8(kInstruction);

// The settings file and the layout table hold lengths in twips. At 15 to the pixel, a stored 1500
// is pixel 100.
constexpr int kTwipsPerPixel = facts::kTwipsPerPixel;
constexpr QSize kClient(facts::kWindowWidthTwips / kTwipsPerPixel,
                        facts::kWindowHeightTwips / kTwipsPerPixel);
// The offscreen platform's screen is 800 x 800 pixels, and it frames a window two pixels all
// round.
constexpr int kScreen = 800;
// Two pixels on each side add 4 to both dimensions. Positions below are those of the frame's
// corner, so the limits for staying on the screen use this size and not kClient.
constexpr QSize kFrame = kClient + QSize(4, 4);
// Centred: half of what the frame leaves of the screen in twips, the fraction dropped, as pixels.
constexpr QPoint kCentred((kScreen - kFrame.width()) * kTwipsPerPixel / 2 / kTwipsPerPixel,
                          (kScreen - kFrame.height()) * kTwipsPerPixel / 2 / kTwipsPerPixel);

std::string Value(const QByteArray& bytes) { return bytes.toStdString(); }
// Pixels as the decimal twips text the settings file holds: 100 gives "1500".
QByteArray Twips(int pixels) { return QByteArray::number(pixels * kTwipsPerPixel); }

// Each test builds its own SettingsFile and Form1, so no state passes from one to the next and the
// tests can be read or run singly. A slot ending in _data fills the table of rows for the slot of
// the same name, which Qt Test then runs once per row.
class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void windowIsFixedSizeWithCloseButtonOnly();
  void controlGeometry_data();
  void controlGeometry();
  void keyFaceGeometry();
  void controlSettings();
  void tabOrder();
  void openingStep();
  void startUpFromSettings_data();
  void startUpFromSettings();
  void closingWritesSettings_data();
  void closingWritesSettings();
  void saveRequestWritesAndGoesOn();
  void check_data();
  void check();
  void enterLeavesTheAnswerAsTyped();
  void next();
};

// Checks the two facts about the platform that the expected positions rest on, the screen size and
// the frame's width. Qt Test runs this slot first and skips the others if it fails, so a different
// platform shows up here and not as a string of wrong positions. The frame's size can be relied on
// only once the window is exposed.
void Form1Test::initTestCase() {
  QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, kScreen, kScreen));
  SettingsFile settings;
  Form1 form(settings.Path());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.frameGeometry().size(), kFrame);
}

void Form1Test::windowIsFixedSizeWithCloseButtonOnly() {
  SettingsFile settings;
  Form1 form(settings.Path());
  QCOMPARE(form.objectName(), QStringLiteral("Form1"));
  QCOMPARE(form.windowTitle(), Utf8(facts::kGameName));
  QCOMPARE(form.size(), kClient);
  // Equal minimum and maximum sizes are what keep the player from resizing the window.
  QCOMPARE(form.minimumSize(), form.size());
  QCOMPARE(form.maximumSize(), form.size());
  const Qt::WindowFlags flags = form.windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(!form.windowIcon().isNull());
}

void Form1Test::controlGeometry_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("pixels");
  // Twips from the layout table, fifteen to the pixel.
  QTest::newRow("Label1 wider than the window") << "Label1" << QRect(0, 0, 337, 17);
  QTest::newRow("Text1") << "Text1" << QRect(0, 16, 73, 18);
  QTest::newRow("Label2") << "Label2" << QRect(0, 40, 41, 17);
  QTest::newRow("Label3") << "Label3" << QRect(40, 40, 153, 25);
  QTest::newRow("Text2") << "Text2" << QRect(0, 64, 193, 18);
  QTest::newRow("Command1") << "Command1" << QRect(0, 88, 73, 25);
  QTest::newRow("Command2") << "Command2" << QRect(136, 88, 57, 25);
}

void Form1Test::controlGeometry() {
  QFETCH(QString, name);
  QFETCH(QRect, pixels);
  SettingsFile settings;
  Form1 form(settings.Path());
  auto* control = form.findChild<QWidget*>(name);
  // findChild returns null for an unknown name; QVERIFY leaves the test before the pointer is
  // used.
  QVERIFY(control);
  QCOMPARE(control->geometry(), pixels);
}

void Form1Test::keyFaceGeometry() {
  // Left and top in twips of keys 0 to 19, as the keypad table gives them.
  const int twips[20][2] = {{3120, 480},  {3360, 480},  {3600, 480},  {3840, 480},  {3120, 720},
                            {3360, 720},  {3600, 720},  {3840, 720},  {3120, 960},  {3360, 960},
                            {3600, 960},  {3840, 960},  {3120, 1200}, {3360, 1200}, {3600, 1200},
                            {3840, 1200}, {3120, 1440}, {3360, 1440}, {3600, 1440}, {3840, 1440}};
  SettingsFile settings;
  Form1 form(settings.Path());
  for (int key = 0; key < 20; ++key) {
    // Key 5, at 3360 by 720 twips, is expected at pixel 224, 48. Keys lie 240 twips, or 16 pixels,
    // apart but are 17 pixels wide and high, so neighbours share a one-pixel edge.
    const QRect expected(twips[key][0] / 15, twips[key][1] / 15, 17, 17);
    const KeyButton* button = form.Picture1(key);
    // A widget's own geometry is relative to its parent, so the corner is mapped to the window to
    // compare with the table, whatever the button sits in.
    QCOMPARE(QRect(button->mapTo(&form, QPoint(0, 0)), button->size()), expected);
    QCOMPARE(button->objectName(), QStringLiteral("Picture1"));
    // All twenty keys have the same object name; only the Index property tells them apart.
    QCOMPARE(button->property("Index").toInt(), key);
    QCOMPARE(button->accessibleName(), KeyAccessibleName(key));
  }
}

void Form1Test::controlSettings() {
  SettingsFile settings;
  Form1 form(settings.Path());
  QCOMPARE(form.Label2->text(), QStringLiteral(u"解答"));
  QCOMPARE(form.Command1->text(), QStringLiteral(u"チェック"));
  QCOMPARE(form.Command2->text(), QStringLiteral(u"次>"));
  QVERIFY(form.Text1->isReadOnly());
  QVERIFY(!form.Text2->isReadOnly());
  // A QLineEdit stops at 32767 characters unless told otherwise, so this limit has to be set
  // explicitly for longer answers to go in uncut.
  QCOMPARE(form.Text2->maxLength(), std::numeric_limits<int>::max());
  QVERIFY(!form.Text2->testAttribute(Qt::WA_InputMethodEnabled));
  QVERIFY(!form.Command1->isDefault());
  QVERIFY(!form.Command2->isDefault());

  // QFontInfo describes the font actually in use, while font() gives only the one asked for. A
  // missing IPAGothic therefore fails here instead of being silently replaced.
  const QFontInfo countdown(form.Label3->font());
  QCOMPARE(countdown.family(), QStringLiteral("IPAGothic"));
  QVERIFY(countdown.bold());
  QCOMPARE(countdown.pointSize(), 12);
  QVERIFY(QFontInfo(form.Label1->font()).family().startsWith(QStringLiteral("IPA")));

  QCOMPARE(form.Timer1->objectName(), QStringLiteral("Timer1"));
  QCOMPARE(form.Timer1->interval(), 1000);
  // Qt's default coarse timer may be off by about 5 percent, some 50 ms in each second of the
  // countdown; a precise one keeps to milliseconds.
  QCOMPARE(form.Timer1->timerType(), Qt::PreciseTimer);
  QVERIFY(!form.Timer1->isActive());
}

// Checks the order twice: first in the focus chain as built, then by pressing Tab in a live
// window, where a widget that refuses the focus would also show up.
void Form1Test::tabOrder() {
  SettingsFile settings;
  Form1 form(settings.Path());
  QList<QWidget*> expected = {form.Text1, form.Text2, form.Command1, form.Command2};
  for (int key = 0; key < kKeyCount; ++key) expected.append(form.Picture1(key));
  QList<QWidget*> chain;
  QWidget* widget = form.Text1;
  do {
    // The chain also links widgets that are not in the expected list, such as the labels, so these
    // are passed over. It is circular, and the walk ends on coming back to Text1.
    if (expected.contains(widget)) chain.append(widget);
    widget = widget->nextInFocusChain();
  } while (widget != form.Text1);
  QCOMPARE(chain, expected);

  // The focus starts in the answer box; Tab goes round the buttons, the keys and the digits.
  form.show();
  // Being exposed is not enough here: QApplication::focusWidget() is null until the window is
  // active.
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(QApplication::focusWidget(), form.Text2);
  // The focus starts in Text2, the second entry, so the round begins with the third, Command1, and
  // ends with Text1 and Text2. The last Tab thus proves that the order wraps.
  QList<QWidget*> round = expected.mid(2);
  round.append({form.Text1, form.Text2});
  for (QWidget* next : round) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }
}

void Form1Test::openingStep() {
  SettingsFile settings;
  Form1 form(settings.Path());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.Label1->text(), kInstructionText);
  const PuzzleState& state = form.State();
  const QString question = form.Text1->text();
  // The test does not choose the opening digits, so it compares the box with the four in the
  // game's state.
  QCOMPARE(question, QString::fromStdString(state.DIGIT[0] + state.DIGIT[1] + state.DIGIT[2] +
                                            state.DIGIT[3]));
  QCOMPARE(question.size(), 4);
  QVERIFY(form.Text2->text().isEmpty());
  QVERIFY(form.Label3->text().isEmpty());
  for (int key = 0; key < 20; ++key) {
    QVERIFY(form.Picture1(key)->isVisible());
    QVERIFY(!form.Picture1(key)->isDown());
  }
  // The form's own focusWidget() names the child that has or would get the focus, so this holds
  // even if the window is not active.
  QCOMPARE(form.focusWidget(), form.Text2);
  QCOMPARE(form.Menu().objectName(), Utf8(facts::kMenuWindowName));
  QVERIFY(form.Menu().isHidden());
}

void Form1Test::startUpFromSettings_data() {
  QTest::addColumn<QByteArray>("xpos");  // a null array: the key is missing
  QTest::addColumn<QByteArray>("ypos");
  QTest::addColumn<QByteArray>("max");
  QTest::addColumn<QPoint>("position");
  QTest::addColumn<int>("best");
  const QByteArray none;
  QTest::newRow("first run") << none << none << none << kCentred << 0;
  QTest::newRow("stored position")
      << QByteArray("1500") << QByteArray("750") << QByteArray("4") << QPoint(100, 50) << 4;
  // Only a missing XPOS centres the window. With XPOS there, a missing YPOS counts as 0, which
  // puts the window at the top of the screen.
  QTest::newRow("XPOS without YPOS") << QByteArray("1500") << none << none << QPoint(100, 0) << 0;
  // The best count is the stored one whatever else the file holds.
  QTest::newRow("MAX without XPOS") << none << none << QByteArray("9") << kCentred << 9;
  QTest::newRow("MAX without YPOS")
      << QByteArray("1500") << none << QByteArray("9") << QPoint(100, 0) << 9;
  // Halves go to the even neighbour: 7.5 becomes 8 and, in the next row, 6.5 becomes 6. Rounding
  // half up would give 7 there.
  QTest::newRow("MAX 7.5 rounds to 8")
      << QByteArray("1500") << QByteArray("750") << QByteArray("7.5") << QPoint(100, 50) << 8;
  QTest::newRow("MAX 6.5 rounds to 6")
      << QByteArray("1500") << QByteArray("750") << QByteArray("6.5") << QPoint(100, 50) << 6;
  // 2147483648 is one more than the largest 32-bit int; the count falls back to 0 instead of
  // wrapping to a negative number.
  QTest::newRow("MAX beyond 32 bits") << QByteArray("1500") << QByteArray("750")
                                      << QByteArray("2147483648") << QPoint(100, 50) << 0;
  QTest::newRow("MAX not a number")
      << QByteArray("1500") << QByteArray("750") << QByteArray("many") << QPoint(100, 50) << 0;
  // -3000 twips is pixel -200. Some of the frame is still on the screen, so only the offending
  // coordinate changes: x becomes 0 and y stays at 8400 / 15 = 560.
  QTest::newRow("partly left of the screen, moved right")
      << QByteArray("-3000") << QByteArray("8400") << none << QPoint(0, 560) << 0;
  QTest::newRow("partly past the right edge, moved left")
      << QByteArray("10500") << QByteArray("750") << none << QPoint(kScreen - kFrame.width(), 50)
      << 0;
  QTest::newRow("partly below the screen, moved up")
      << QByteArray("1500") << QByteArray("11000") << none << QPoint(100, kScreen - kFrame.height())
      << 0;
  // 12000 twips is pixel 800, one past the last column, 799. With nothing of the frame visible the
  // window is centred both ways, and the usable YPOS is dropped too.
  QTest::newRow("right of the screen")
      << QByteArray("12000") << QByteArray("750") << none << kCentred << 0;
  QTest::newRow("below the screen")
      << QByteArray("1500") << QByteArray("12000") << none << kCentred << 0;
  QTest::newRow("title bar above the screen, moved down")
      << QByteArray("1500") << QByteArray("-400") << none << QPoint(100, 0) << 0;
  // At minus its own height the frame ends just above row 0. This is the nearest position that
  // counts as off the screen, against the row before, where -400 twips leaves part of it showing.
  QTest::newRow("whole frame above the screen")
      << QByteArray("1500") << Twips(-kFrame.height()) << none << kCentred << 0;
  QTest::newRow("too large for a window position")
      << QByteArray("99999999999999999999") << QByteArray("750") << none << kCentred << 0;
}

void Form1Test::startUpFromSettings() {
  QFETCH(QByteArray, xpos);
  QFETCH(QByteArray, ypos);
  QFETCH(QByteArray, max);
  QFETCH(QPoint, position);
  QFETCH(int, best);
  SettingsFile settings;
  // A null array leaves the key out of the file altogether; isEmpty() would not tell that from a
  // key stored with an empty value. The keys go in before the form is built, so that start-up
  // finds them.
  if (!xpos.isNull()) settings.Put(kXposKey, Value(xpos));
  if (!ypos.isNull()) settings.Put(kYposKey, Value(ypos));
  if (!max.isNull()) settings.Put(kMaxKey, Value(max));

  Form1 form(settings.Path());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // pos() is the corner of the frame, not of the client area, hence the kFrame terms in the
  // expected positions.
  QCOMPARE(form.pos(), position);
  QCOMPARE(form.State().MAX_CNT, best);
  QCOMPARE(form.Menu().t->text(), QString::number(best));
  // The menu, which reads the file again as it opens, agrees with the start-up.
  QMenu* menu = form.Menu().mpop;
  form.Menu().Popup(form.mapToGlobal(QPoint(5, 5)));
  QVERIFY(menu->isVisible());
  QCOMPARE(form.Menu().t->text(), QString::number(best));
  menu->close();
  QCOMPARE(form.State().MAX_CNT, best);
}

void Form1Test::closingWritesSettings_data() {
  QTest::addColumn<QByteArray>("xpos");
  QTest::addColumn<QByteArray>("max");
  QTest::addColumn<QByteArray>("writtenX");
  QTest::addColumn<QByteArray>("writtenY");
  QTest::addColumn<QByteArray>("writtenMax");
  QTest::addColumn<int>("replacements");  // of the file by the close: all three values in one
  const QByteArray none;
  QTest::newRow("first run") << none << none << Twips(kCentred.x()) << Twips(kCentred.y())
                             << QByteArray("0") << 1;
  // The close would write exactly the text already stored, so the file must not be replaced at
  // all. In the next row the values are equal but "1500.0" differs from "1500" as text, and that
  // costs one replacement.
  QTest::newRow("stored position written back")
      << QByteArray("1500") << QByteArray("4") << QByteArray("1500") << QByteArray("750")
      << QByteArray("4") << 0;
  QTest::newRow("stored values in other forms rewritten")
      << QByteArray("1500.0") << QByteArray("4.0") << QByteArray("1500") << QByteArray("750")
      << QByteArray("4") << 1;
  // Stored at 700, 50 pixels, the window opens moved left onto the screen.
  QTest::newRow("moved onto the screen: written where it is")
      << QByteArray("10500") << QByteArray("4") << Twips(kScreen - kFrame.width())
      << QByteArray("750") << QByteArray("4") << 1;
  QTest::newRow("MAX without XPOS is kept") << none << QByteArray("9") << Twips(kCentred.x())
                                            << Twips(kCentred.y()) << QByteArray("9") << 1;
}

void Form1Test::closingWritesSettings() {
  QFETCH(QByteArray, xpos);
  QFETCH(QByteArray, max);
  QFETCH(QByteArray, writtenX);
  QFETCH(QByteArray, writtenY);
  QFETCH(QByteArray, writtenMax);
  QFETCH(int, replacements);
  SettingsFile settings;
  if (!xpos.isNull()) {
    settings.Put(kXposKey, Value(xpos));
    settings.Put(kYposKey, "750");
  }
  if (!max.isNull()) settings.Put(kMaxKey, Value(max));

  Form1 form(settings.Path());
  ClosingStep closing(form);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // Counting starts after the test's own Put calls and the start-up, so only what the close writes
  // is counted.
  settings_test::Replacements replaced(settings.Path());
  // Without this, a watch that never started could pass for the 0 replacements one row expects.
  QVERIFY(replaced.watching());
  QVERIFY(EndsTheProgram([&form] { form.close(); }));
  QCOMPARE(settings.Get(kXposKey), Value(writtenX));
  QCOMPARE(settings.Get(kYposKey), Value(writtenY));
  QCOMPARE(settings.Get(kMaxKey), Value(writtenMax));
  QCOMPARE(replaced.Count(), replacements);
}

// Before a logout the session manager asks the game to save; the game writes what its closing
// step would and goes on running, as the logout may yet be cancelled.
void Form1Test::saveRequestWritesAndGoesOn() {
  SettingsFile settings;
  Form1 form(settings.Path());
  ClosingStep closing(form);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // Stands in for a new best count, so the file has something to gain from the save.
  form.State().MAX_CNT = 6;
  settings_test::Replacements replaced(settings.Path());
  form.WriteSettings();
  QCOMPARE(replaced.Count(), 1);
  QCOMPARE(settings.Get(kXposKey), Value(Twips(kCentred.x())));
  QCOMPARE(settings.Get(kYposKey), Value(Twips(kCentred.y())));
  QCOMPARE(settings.Get(kMaxKey), "6");
  QVERIFY(form.isVisible());
  QVERIFY(EndsTheProgram([&form] { form.close(); }));
  QCOMPARE(replaced.Count(), 1);  // nothing changed since
  // disconnect() returns true only if the connection existed. This proves that a session manager's
  // request reaches WriteSettings without staging a logout, and it comes last because it removes
  // the connection.
  QVERIFY(
      QObject::disconnect(qApp, &QGuiApplication::commitDataRequest, &form, &Form1::WriteSettings));
}

// Crosses six outcomes with three ways to ask for the check, 18 rows in all. The digits are 7, 2,
// 3 and 1 and the target is 10: 7+3*(2-1) makes it, 7+3*2/1 gives 13, and 7/3 leaves a remainder
// and is refused. A correct answer moves the focus to Next, a wrong one to the answer box, and a
// refused or empty one leaves it alone.
void Form1Test::check_data() {
  QTest::addColumn<QString>("via");  // button, enter or keypad
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("verdict");
  QTest::addColumn<QString>("focus");
  const struct {
    const char* name;
    QString answer;
    QString verdict;
    QString focus;
  } outcomes[] = {
      {"correct", QStringLiteral("7+3*(2-1)"), QStringLiteral(u"正解"), "Command2"},
      {"wrong", QStringLiteral("7+3*2/1"), QStringLiteral(u"不正解:13"), "Text2"},
      {"negative", QStringLiteral("3-7*1+2"), QStringLiteral(u"不正解:-2"), "Text2"},
      {"refused", QStringLiteral("7/3*2+1"), QStringLiteral(u"商に余りが出ます"), "Command1"},
      {"blanks only", QStringLiteral("   "), QStringLiteral(u"使用した数字が誤っています"),
       "Command1"},
      {"empty", QString(), kInstructionText, "Command1"},
  };
  for (const char* via : {"button", "enter", "keypad"}) {
    for (const auto& outcome : outcomes) {
      QTest::addRow("%s, %s", outcome.name, via)
          << via << outcome.answer << outcome.verdict << outcome.focus;
    }
  }
}

void Form1Test::check() {
  QFETCH(QString, via);
  QFETCH(QString, answer);
  QFETCH(QString, verdict);
  QFETCH(QString, focus);
  SettingsFile settings;
  Form1 form(settings.Path());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // Set only after the window is up, so that the opening question cannot replace it.
  SetQuestion7231(form);
  form.Text2->setText(answer);
  form.Command1->setFocus();  // where the focus stays when the outcome leaves it alone

  if (via == "button") {
    QTest::mouseClick(form.Command1, Qt::LeftButton);
  } else if (via == "enter") {
    // The event goes straight to Text2 without moving the focus, which stays on Command1 for the
    // refused and empty rows.
    QTest::keyClick(form.Text2, Qt::Key_Return);
  } else {
    // The clicked key must not take the focus itself, or the rows that expect Command1 would end
    // on Picture1.
    QTest::mouseClick(form.Picture1(kKeyCheck), Qt::LeftButton);
  }
  QCOMPARE(form.Label1->text(), verdict);
  QCOMPARE(form.focusWidget()->objectName(), focus);
  QCOMPARE(form.Text2->text(), answer);
  QCOMPARE(form.State().OK_CNT, 0);  // no time attack runs, so nothing counts
}

void Form1Test::enterLeavesTheAnswerAsTyped() {
  SettingsFile settings;
  Form1 form(settings.Path());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  SetQuestion7231(form);
  form.Text2->setFocus();
  QTest::keyClicks(form.Text2, QStringLiteral("7+2*3/1"));
  // A place in the middle, after "7+2", makes a rewritten answer visible: setText() would put the
  // cursor at the end even if the text came out the same.
  form.Text2->setCursorPosition(3);
  QTest::keyClick(form.Text2, Qt::Key_Enter);  // the Enter key of the number block
  QCOMPARE(form.Label1->text(), QStringLiteral(u"不正解:13"));
  QCOMPARE(form.Text2->text(), QStringLiteral("7+2*3/1"));
  QCOMPARE(form.Text2->cursorPosition(), 3);
  QCOMPARE(form.focusWidget(), form.Text2);
}

void Form1Test::next() {
  SettingsFile settings;
  Form1 form(settings.Path());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  SetQuestion7231(form);
  form.Text2->setText(QStringLiteral("7+3*(2-1)"));
  // Puts a verdict in Label1 first, so that finding the instruction there later shows that Next
  // restored it.
  form.Check();
  // Stands in for a running countdown, which Next must leave as it is.
  form.Label3->setText(QStringLiteral("42"));

  QTest::keyClick(form.Command2, Qt::Key_Return);  // Enter presses the focused Next button
  QCOMPARE(form.Label1->text(), kInstructionText);
  QVERIFY(form.Text2->text().isEmpty());
  QCOMPARE(form.focusWidget(), form.Text2);
  QCOMPARE(form.Label3->text(), QStringLiteral("42"));
  const PuzzleState& state = form.State();
  QCOMPARE(form.Text1->text(), QString::fromStdString(state.DIGIT[0] + state.DIGIT[1] +
                                                      state.DIGIT[2] + state.DIGIT[3]));
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::Form1Test)
#include "form1_test.moc"
