// The on-screen keypad: what each key does to the answer box, and its pressed face.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/keypad/key_button.h"
#include "ui/keypad/key_face.h"
#include "ui/look/text_colour.h"

namespace zunoria {
namespace {

using testing::SetQuestion7231;
using testing::SettingsFile;

class KeypadTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void facesAreDrawnForTheScreen();
  void facesFollowTheScreen();
  void keysAreButtons();
  void focusedKeyShowsItsFocus();
  void keysFollowADarkPalette_data();
  void keysFollowADarkPalette();
  void key_data();
  void key();
  void everyCharacterKeyTypesItsCharacter();
  void undo_data();
  void undo();
  void pressedFaceShowsWhileHeld();
  void releaseBelongsToThePressedKey();
  void otherButtonsDuringAPressAreIgnored();
  void keyboardCannotLetGoOfAMousePress_data();
  void keyboardCannotLetGoOfAMousePress();
  void keyboardPressesAKeyAgainAfterALostMousePress();
  void doubleClickTypesTwice();
  void checkKeyLeavesTheCaret();

 private:
  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Form1> form_;
};

void KeypadTest::init() {
  settings_ = std::make_unique<SettingsFile>();
  form_ = std::make_unique<Form1>(settings_->Path());
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void KeypadTest::cleanup() {
  form_.reset();
  settings_.reset();
}

// What a key shows on the screen, one device pixel to a pixel of the image.
QImage Shown(KeyButton* key) { return key->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage Face(int key, bool pressed, qreal ratio) {
  return DrawKeyFace(key, pressed, ratio).toImage().convertToFormat(QImage::Format_RGB32);
}

// Both faces of every key as the screen shows them: one device pixel to a pixel of the face.
void CheckFaces(Form1& form, qreal ratio) {
  for (int key = 0; key < kKeyCount; ++key) {
    KeyButton* button = form.Picture1(key);
    QCOMPARE(Shown(button).size(), QSize(17, 17) * ratio);
    QCOMPARE(Shown(button), Face(key, false, ratio));
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(Shown(button), Face(key, true, ratio));
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(Shown(button), Face(key, false, ratio));
  }
}

void KeypadTest::facesAreDrawnForTheScreen() { CheckFaces(*form_, form_->devicePixelRatioF()); }

// Moved to a screen of another density, the window shows faces drawn for it, not scaled ones.
void KeypadTest::facesFollowTheScreen() {
  QScreen* plain = nullptr;
  QScreen* dense = nullptr;
  for (QScreen* screen : QGuiApplication::screens()) {
    (screen->devicePixelRatio() > 1 ? dense : plain) = screen;
  }
  if (!plain || !dense) QSKIP("needs screens of two densities, as keypad_test_two_screens has");
  for (QScreen* screen : {dense, plain, dense}) {
    form_->move(screen->geometry().topLeft() + QPoint(100, 100));
    QTRY_COMPARE(form_->screen(), screen);
    QCOMPARE(form_->devicePixelRatioF(), screen->devicePixelRatio());
    CheckFaces(*form_, screen->devicePixelRatio());
    if (QTest::currentTestFailed()) return;
  }
}

// Each key is a push button to accessibility tools, named as it is read out, and its press
// action types it as a click does.
void KeypadTest::keysAreButtons() {
  for (int key = 0; key < kKeyCount; ++key) {
    KeyButton* button = form_->Picture1(key);
    QCOMPARE(button->objectName(), QStringLiteral("Picture1"));
    QCOMPARE(button->property("Index").toInt(), key);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), KeyAccessibleName(key));
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  }
  QAccessibleActionInterface* seven =
      QAccessible::queryAccessibleInterface(form_->Picture1(0))->actionInterface();
  seven->doAction(QAccessibleActionInterface::pressAction());
  QTRY_COMPARE(form_->Text2->text(), QStringLiteral("7"));
}

// Reached with Tab, a key shows a ring two pixels wide over its frame's light line and inner
// shadow, in the glyph's colour, which stands out from the face by at least 3:1: it differs from
// its face there and only there, and loses it with the focus.
void KeypadTest::focusedKeyShowsItsFocus() {
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  const qreal ratio = form_->devicePixelRatioF();
  const int pixel = qRound(ratio);  // one logical pixel in device pixels
  const int ring = 2 * pixel;       // the ring's thickness
  const KeyColours colours = KeyColoursFor(form_->palette());
  QVERIFY(ContrastRatio(colours.glyph, colours.face) >= 3.0);
  for (int key : {0, kKeyDelete, kKeyCheck}) {
    KeyButton* button = form_->Picture1(key);
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    const QImage shown = Shown(button);
    const QImage face = Face(key, false, ratio);
    QCOMPARE(shown.size(), face.size());
    int changed = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) == face.pixel(x, y)) continue;
        ++changed;
        QCOMPARE(QColor(shown.pixel(x, y)), colours.glyph);
        const int first = 0;              // the frame's light line
        const int last = 16 * pixel - 1;  // its inner shadow line
        const bool onRing =
            (x >= first && x <= last && y >= first && y <= last) &&
            (x < first + ring || x > last - ring || y < first + ring || y > last - ring);
        QVERIFY2(onRing,
                 qPrintable(QStringLiteral("key %1 changed at %2, %3").arg(key).arg(x).arg(y)));
      }
    }
    // Nearly the whole ring: only where a glyph's edge reaches it may it already be that colour.
    const int side = 16 * pixel;
    QVERIFY2(changed >= (side * side - (side - 2 * ring) * (side - 2 * ring)) * 9 / 10,
             qPrintable(QStringLiteral("key %1: %2 pixels changed").arg(key).arg(changed)));
    form_->Text2->setFocus();
    QCOMPARE(Shown(button), face);
  }
}

void KeypadTest::keysFollowADarkPalette_data() {
  QTest::addColumn<QColor>("button");
  QTest::addColumn<QColor>("buttonText");
  QTest::newRow("near black, light grey text")
      << QColor(0x30, 0x30, 0x30) << QColor(0xe0, 0xe0, 0xe0);
  // Text too dim for the face: the glyph is lightened until it reads.
  QTest::newRow("dark blue, dim text") << QColor(0x1e, 0x2a, 0x44) << QColor(0x70, 0x70, 0x80);
  QTest::newRow("mid grey, white text") << QColor(0x60, 0x60, 0x60) << QColor(Qt::white);
}

// On a dark palette the keys are the palette's dark buttons with light glyphs that keep 4.5:1
// against the face, and a focus ring of the glyph's colour; back on a light palette they are the
// classic keys again, pixel for pixel.
void KeypadTest::keysFollowADarkPalette() {
  QFETCH(QColor, button);
  QFETCH(QColor, buttonText);
  const QPalette light = form_->palette();
  QPalette dark = light;
  dark.setColor(QPalette::Window, button.darker(120));
  dark.setColor(QPalette::WindowText, buttonText);
  dark.setColor(QPalette::Button, button);
  dark.setColor(QPalette::ButtonText, buttonText);
  dark.setColor(QPalette::Light, button.lighter(160));
  dark.setColor(QPalette::Dark, button.darker(160));
  dark.setColor(QPalette::Shadow, Qt::black);
  form_->setPalette(dark);
  const KeyColours colours = KeyColoursFor(dark);
  QCOMPARE(colours.face, button);
  QVERIFY(ContrastRatio(colours.glyph, colours.face) >= kLeastTextContrast);
  QVERIFY(RelativeLuminance(colours.glyph) > RelativeLuminance(colours.face));
  const qreal ratio = form_->devicePixelRatioF();
  for (int key : {0, 12, kKeyDelete, kKeyCheck}) {
    const QImage shown = Shown(form_->Picture1(key));
    const int insideFrame = qRound(2 * ratio);  // face, clear of every glyph
    QCOMPARE(QColor(shown.pixel(insideFrame, insideFrame)), button);
    int glyphPixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x)
        glyphPixels += QColor(shown.pixel(x, y)) == colours.glyph;
    }
    QVERIFY2(glyphPixels >= 6 * ratio * ratio, qPrintable(QString::number(key)));
  }
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  form_->Picture1(0)->setFocus(Qt::TabFocusReason);
  const QImage focused = Shown(form_->Picture1(0));
  QCOMPARE(QColor(focused.pixel(0, focused.height() / 2)), colours.glyph);
  QVERIFY(ContrastRatio(colours.glyph, colours.face) >= 3.0);
  form_->Text2->setFocus();

  form_->setPalette(light);
  for (int key : {0, 12, kKeyDelete, kKeyCheck}) {
    QCOMPARE(Shown(form_->Picture1(key)), Face(key, false, ratio));
  }
}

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
  QTest::newRow("insert at a selection keeps it")
      << sum << 1 << 2 << 15 << Qt::LeftButton << "7++3" << 2;
  QTest::newRow("left at the start stays") << sum << 0 << 0 << 16 << Qt::LeftButton << sum << 0;
  QTest::newRow("left in the middle") << sum << 2 << 0 << 16 << Qt::LeftButton << sum << 1;
  QTest::newRow("right at the end stays") << sum << 3 << 0 << 17 << Qt::LeftButton << sum << 3;
  QTest::newRow("right in the middle") << sum << 1 << 0 << 17 << Qt::LeftButton << sum << 2;
  QTest::newRow("right from a backward selection")
      << sum << 3 << -2 << 17 << Qt::LeftButton << sum << 2;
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
    form_->Command1->setFocus();
  }

  QTest::mouseClick(form_->Picture1(key), button);
  QCOMPARE(answer->text(), result);
  QCOMPARE(answer->cursorPosition(), caret);
  QCOMPARE(form_->focusWidget(), answer);
  QCOMPARE(form_->State().C_POS,
           selectionLength < 0 ? selectionStart + selectionLength : selectionStart);
  QVERIFY(!QApplication::activePopupWidget());  // no menu opened on the way
}

void KeypadTest::everyCharacterKeyTypesItsCharacter() {
  for (int key = 0; key < 16; ++key) QTest::mouseClick(form_->Picture1(key), Qt::LeftButton);
  QCOMPARE(form_->Text2->text(), QStringLiteral("789/456*123-0()+"));
}

void KeypadTest::undo_data() {
  QTest::addColumn<QString>("typed");  // typed on the keyboard, so the box has its own history
  QTest::addColumn<int>("selectionStart");
  QTest::addColumn<int>("selectionLength");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("edited");
  const QString sum = QStringLiteral("7+3");
  QTest::newRow("+ after typing") << sum << 3 << 0 << 15 << "7+3+";
  QTest::newRow("* in the middle") << sum << 1 << 0 << 7 << "7*+3";
  QTest::newRow("insert at a selection") << sum << 1 << 2 << 12 << "70+3";
  QTest::newRow("Del in the middle") << sum << 1 << 0 << 18 << "73";
  QTest::newRow("Del at the end") << sum << 3 << 0 << 18 << "7+";
  QTest::newRow("Del of a selection's first character") << sum << 0 << 2 << 18 << "+3";
  QTest::newRow("Del of a character beyond the BMP")
      << QStringLiteral(u"7😀3") << 1 << 0 << 18 << "73";
}

// Ctrl+Z takes back a key as it takes back typing, and Ctrl+Shift+Z does it again.
void KeypadTest::undo() {
  QFETCH(QString, typed);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  QFETCH(int, key);
  QFETCH(QString, edited);
  QLineEdit* answer = form_->Text2;
  answer->setFocus();
  QTest::sendKeyEvent(QTest::Click, answer, Qt::Key_unknown, typed, Qt::NoModifier);
  QCOMPARE(answer->text(), typed);
  answer->setSelection(selectionStart, selectionLength);

  QTest::mouseClick(form_->Picture1(key), Qt::LeftButton);
  QCOMPARE(answer->text(), edited);
  QTest::keyClick(answer, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(answer->text(), typed);
  QTest::keyClick(answer, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(answer->text(), edited);
}

void KeypadTest::pressedFaceShowsWhileHeld() {
  KeyButton* key = form_->Picture1(5);
  QTest::mousePress(key, Qt::RightButton);
  QVERIFY(key->isDown());
  QVERIFY(form_->Text2->text().isEmpty());  // the key acts on release
  QTest::mouseMove(form_->Text2, QPoint(5, 5));
  QVERIFY(key->isDown());  // wherever the pointer goes
  QTest::mouseRelease(form_->Text2, Qt::RightButton, {}, QPoint(5, 5));
  QVERIFY(!key->isDown());
  QCOMPARE(form_->Text2->text(), QStringLiteral("5"));
}

void KeypadTest::releaseBelongsToThePressedKey() {
  // Press the 9 key, then let go over the answer box and over the neighbouring key.
  QTest::mousePress(form_->Picture1(2), Qt::LeftButton);
  QTest::mouseRelease(form_->Text2, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mousePress(form_->Picture1(2), Qt::LeftButton);
  QTest::mouseRelease(form_->Picture1(3), Qt::LeftButton);
  QCOMPARE(form_->Text2->text(), QStringLiteral("99"));
  for (int key = 0; key < kKeyCount; ++key) QVERIFY(!form_->Picture1(key)->isDown());
}

void KeypadTest::otherButtonsDuringAPressAreIgnored() {
  QTest::mousePress(form_->Picture1(0), Qt::LeftButton);
  QTest::mousePress(form_->Picture1(1), Qt::RightButton);  // lands on the held key
  QVERIFY(!form_->Picture1(1)->isDown());
  QTest::mouseRelease(form_->Picture1(0), Qt::LeftButton);
  QTest::mouseRelease(form_->Picture1(1), Qt::RightButton);
  QCOMPARE(form_->Text2->text(), QStringLiteral("7"));
  QVERIFY(!QApplication::activePopupWidget());
}

void KeypadTest::keyboardCannotLetGoOfAMousePress_data() {
  QTest::addColumn<int>("keyboardKey");
  QTest::newRow("Space") << int(Qt::Key_Space);
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("Enter of the number pad") << int(Qt::Key_Enter);
  QTest::newRow("Escape") << int(Qt::Key_Escape);
  QTest::newRow("Tab takes the focus away") << int(Qt::Key_Tab);
  QTest::newRow("an arrow takes the focus to a neighbour") << int(Qt::Key_Right);
}

// The key the mouse holds and the keyboard's focus is on: the keyboard neither types it nor lets
// it up; the mouse's release types it once.
void KeypadTest::keyboardCannotLetGoOfAMousePress() {
  QFETCH(int, keyboardKey);
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  KeyButton* key = form_->Picture1(1);
  key->setFocus(Qt::TabFocusReason);
  QTest::mousePress(key, Qt::LeftButton);
  QTest::keyClick(key, Qt::Key(keyboardKey));
  QVERIFY(key->isDown());
  QVERIFY(form_->Text2->text().isEmpty());
  QTest::mouseRelease(key, Qt::LeftButton);
  QVERIFY(!key->isDown());
  QCOMPARE(form_->Text2->text(), QStringLiteral("8"));
}

void KeypadTest::keyboardPressesAKeyAgainAfterALostMousePress() {
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  KeyButton* key = form_->Picture1(1);
  key->setFocus(Qt::TabFocusReason);
  QTest::mousePress(key, Qt::LeftButton);
  // The press ends without its release, as when the key is disabled under the pointer.
  key->setEnabled(false);
  key->setEnabled(true);
  QVERIFY(!key->isDown());
  key->setFocus(Qt::TabFocusReason);
  QTest::keyClick(key, Qt::Key_Space);
  QVERIFY(!key->isDown());
  QCOMPARE(form_->Text2->text(), QStringLiteral("8"));
}

void KeypadTest::doubleClickTypesTwice() {
  QTest::mouseDClick(form_->Picture1(1), Qt::LeftButton);
  QCOMPARE(form_->Text2->text(), QStringLiteral("88"));
}

void KeypadTest::checkKeyLeavesTheCaret() {
  SetQuestion7231(*form_);
  form_->Text2->setText(QStringLiteral("7+3*2/1"));
  form_->Text2->setCursorPosition(2);
  QTest::mouseClick(form_->Picture1(kKeyCheck), Qt::LeftButton);
  QCOMPARE(form_->Label1->text(), QStringLiteral(u"不正解:13"));
  QCOMPARE(form_->Text2->cursorPosition(), 2);
  QCOMPARE(form_->State().C_POS, 2);
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::KeypadTest)
#include "keypad_test.moc"
