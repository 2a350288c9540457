// 表示の大きさ: the main window, its controls, fonts and keys at 100, 150 and 200 %, chosen from
// the menu, kept in the settings file's own section and held within the screen.
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/keypad/key_button.h"
#include "ui/look/fonts.h"
#include "ui/menu/display_size.h"
#include "ui/menu/menu_window.h"
#include "ui/menu/size_menu.h"

namespace zunoria {
namespace {

using testing::SettingsFile;

void StoreSize(const SettingsFile& settings, const std::string& percent) {
  PutIniValue(settings.Path(), kDisplaySection, kDisplaySizeKey, percent);
}

std::string StoredSize(const SettingsFile& settings) {
  return GetIniValue(settings.Path(), kDisplaySection, kDisplaySizeKey);
}

QAction* SizeItem(Form1& form, int percent) { return form.Menu().mSize->Size(percent); }

int CheckedSize(Form1& form) {
  int checked = 0;
  for (const int percent : kDisplaySizes) {
    if (SizeItem(form, percent)->isChecked()) {
      if (checked != 0) return -1;  // two at once
      checked = percent;
    }
  }
  return checked;
}

// The screen's whole room for a window, and whether the window's frame is wholly inside it.
QRect Room() { return QGuiApplication::primaryScreen()->availableGeometry(); }
bool OnScreen(const Form1& form) { return Room().contains(form.frameGeometry()); }

// What the platform's frame adds to the window's size.
QSize FrameMargins() {
  SettingsFile settings;
  Form1 form(settings.Path());
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return {};
  return form.frameGeometry().size() - form.size();
}

class DisplaySizeTest : public QObject {
  Q_OBJECT

 private slots:
  void parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("percent");
    QTest::newRow("nothing stored") << "" << 100;
    QTest::newRow("150") << "150" << 150;
    QTest::newRow("200") << "200" << 200;
    QTest::newRow("a size not offered") << "175" << 100;
    QTest::newRow("with a percent sign") << "150%" << 100;
    QTest::newRow("a leading zero") << "0150" << 100;
    QTest::newRow("a factor") << "1.5" << 100;
    QTest::newRow("a NUL byte") << QStringLiteral("150\u0000") << 100;
  }
  void parse() {
    QFETCH(QString, text);
    QFETCH(int, percent);
    QCOMPARE(ParseDisplaySize(text.toStdString()), percent);
  }

  void largestFitting_data() {
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("percent");
    // The window is 554 x 236 at 200 % and 415 x 177 at 150 %; the frame adds 4 x 30 here.
    QTest::newRow("every size fits") << QSize(1280, 720) << 200;
    QTest::newRow("200 % exactly") << QSize(558, 266) << 200;
    QTest::newRow("a pixel too narrow for 200 %") << QSize(557, 266) << 150;
    QTest::newRow("a pixel too low for 200 %") << QSize(558, 265) << 150;
    QTest::newRow("150 % exactly") << QSize(419, 207) << 150;
    QTest::newRow("too small for 150 %") << QSize(418, 600) << 100;
    QTest::newRow("too small for anything") << QSize(100, 50) << 100;
  }
  void largestFitting() {
    QFETCH(QSize, room);
    QFETCH(int, percent);
    QCOMPARE(LargestFittingSize(QSize(4, 30), room), percent);
  }

  // Every control, font and key where the twips put it, at pixels per twip that grow with the
  // size; the keys' faces drawn for their new size, one device pixel to a pixel of the screen.
  void followsTheTwips_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("text2");
    QTest::addColumn<QRect>("command2");
    QTest::addColumn<QPoint>("keypad");
    QTest::addColumn<int>("keySide");
    QTest::addColumn<int>("keyPitch");
    QTest::addColumn<qreal>("controlPoints");
    QTest::addColumn<qreal>("countdownPoints");
    // 4155 x 1770 twips; the answer box 0, 960, 2895 x 270; 次> 2040, 1320, 855 x 375; the keypad
    // from 3120, 480, its keys 255 square and 240 apart; fonts of 9 and 12 points.
    QTest::newRow("100 %") << 100 << QSize(277, 118) << QRect(0, 64, 193, 18)
                           << QRect(136, 88, 57, 25) << QPoint(208, 32) << 17 << 16 << 9.0 << 12.0;
    QTest::newRow("150 %") << 150 << QSize(415, 177) << QRect(0, 96, 289, 27)
                           << QRect(204, 132, 85, 37) << QPoint(312, 48) << 25 << 24 << 13.5
                           << 18.0;
    QTest::newRow("200 %") << 200 << QSize(554, 236) << QRect(0, 128, 386, 36)
                           << QRect(272, 176, 114, 50) << QPoint(416, 64) << 34 << 32 << 18.0
                           << 24.0;
  }
  void followsTheTwips() {
    QFETCH(int, percent);
    QFETCH(QSize, window);
    QFETCH(QRect, text2);
    QFETCH(QRect, command2);
    QFETCH(QPoint, keypad);
    QFETCH(int, keySide);
    QFETCH(int, keyPitch);
    QFETCH(qreal, controlPoints);
    QFETCH(qreal, countdownPoints);
    SettingsFile settings;
    StoreSize(settings, std::to_string(percent));
    Form1 form(settings.Path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.size(), window);
    QCOMPARE(form.minimumSize(), window);
    QCOMPARE(form.maximumSize(), window);
    QVERIFY(OnScreen(form));
    QCOMPARE(form.Text2->geometry(), text2);
    QCOMPARE(form.Command2->geometry(), command2);
    QCOMPARE(form.Text2->font().pointSizeF(), controlPoints);
    QCOMPARE(form.Command2->font().pointSizeF(), controlPoints);
    QCOMPARE(form.Label3->font().pointSizeF(), countdownPoints);
    QCOMPARE(form.Menu().mpop->font().pointSizeF(), controlPoints);

    const qreal ratio = form.devicePixelRatioF();
    QCOMPARE(form.grab().size(), window * ratio);  // under QT_SCALE_FACTOR=2, 4x at 200 %
    for (int key = 0; key < 20; ++key) {
      const KeyButton* button = form.Picture1(key);
      const QPoint expected = keypad + QPoint(key % 4, key / 4) * keyPitch;
      QCOMPARE(QRect(button->mapTo(&form, QPoint(0, 0)), button->size()),
               QRect(expected, QSize(keySide, keySide)));
    }
    // A crisp face: its outer lines whole device pixels of the frame's own colours, white at the
    // top, black down the right, nothing blended in from scaling a smaller face up.
    KeyButton* key = form.Picture1(0);
    const QImage face = key->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int side = qRound(keySide * ratio);
    const int line = qRound(side / 17.0);  // a face is 17 units across, its lines one unit
    QCOMPARE(face.size(), QSize(side, side));
    for (int i = 0; i < side; ++i) {
      for (int across = 0; across < line; ++across) {
        QCOMPARE(QColor(face.pixel(side - 1 - across, i)), QColor(Qt::black));
        if (i < side - line) QCOMPARE(QColor(face.pixel(i, across)), QColor(Qt::white));
      }
    }
  }

  // A pointer target of at least 24 x 24 pixels from 150 % on: each key, less the edges its right
  // and lower neighbours lie over.
  void keysAreLargeEnoughAt150() {
    SettingsFile settings;
    Form1 form(settings.Path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SizeItem(form, 150)->trigger();
    for (int key = 0; key < 20; ++key) {
      const QRect own = form.Picture1(key)->geometry();
      QVERIFY2(own.width() >= 24 && own.height() >= 24, qPrintable(QString::number(key)));
      if (key % 4 != 3) QVERIFY(form.Picture1(key + 1)->x() - own.x() >= 24);
      if (key < 16) QVERIFY(form.Picture1(key + 4)->y() - own.y() >= 24);
    }
  }

  // Chosen from the menu: the window grows and shrinks at once, and the next run opens at the
  // size chosen last; [Data] holds what it held, nothing more.
  void choiceTakesEffectAndIsKept() {
    SettingsFile settings;
    settings.Put(kMaxKey, "3");
    {
      Form1 form(settings.Path());
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      QCOMPARE(CheckedSize(form), 100);
      SizeItem(form, 200)->trigger();
      QCOMPARE(form.size(), QSize(554, 236));
      QCOMPARE(form.Picture1(19)->width(), 34);
      QCOMPARE(CheckedSize(form), 200);
      QCOMPARE(StoredSize(settings), std::string("200"));
      SizeItem(form, 150)->trigger();
      QCOMPARE(form.size(), QSize(415, 177));
      QCOMPARE(CheckedSize(form), 150);
      QCOMPARE(StoredSize(settings), std::string("150"));
      QCOMPARE(settings.Get(kXposKey), std::string());  // a size alone stores no position
      QCOMPARE(settings.Get(kMaxKey), std::string("3"));
    }
    Form1 again(settings.Path());
    QCOMPARE(again.size(), QSize(415, 177));
    QCOMPARE(CheckedSize(again), 150);
    SizeItem(again, 100)->trigger();
    QCOMPARE(again.size(), QSize(277, 118));
    QCOMPARE(again.Picture1(0)->width(), 17);
    QCOMPARE(StoredSize(settings), std::string("100"));
  }

  // A desktop theme (qt6ct) sets its own face for the application once the game runs, and again
  // when its settings change: the other windows keep the game's face at the chosen size.
  void desktopFaceGivesWayToTheGames() {
    SettingsFile settings;
    StoreSize(settings, "150");
    Form1 form(settings.Path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(QApplication::font().pointSizeF(), 13.5);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QTRY_COMPARE(QApplication::font().pointSizeF(), 13.5);
    QCOMPARE(QFontInfo(QApplication::font()).family(), QFontInfo(ControlFont()).family());
    SizeItem(form, 100)->trigger();
    QCOMPARE(QApplication::font().pointSizeF(), 9.0);
  }

  // The about box opens at the main window's size: 3945 x 1125 twips, its OK button 795 x 345.
  void aboutBoxFollows() {
    SettingsFile settings;
    Form1 form(settings.Path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SizeItem(form, 150)->trigger();
    form.Menu().mver->trigger();
    QWidget* box = QApplication::activeModalWidget();
    QVERIFY(box);
    QCOMPARE(box->size(), QSize(394, 112));
    auto* ok = box->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(ok);
    QCOMPARE(ok->size(), QSize(79, 34));
    QCOMPARE(ok->font().pointSizeF(), 13.5);
    box->close();
  }

  // A window that grows keeps its top left corner where that leaves it wholly on the screen,
  // else moves the least that does; the position then stored is where it stands.
  void grownWindowStaysOnScreen_data() {
    QTest::addColumn<QPoint>("at");        // the frame's top left at 100 %
    QTest::addColumn<QPoint>("expected");  // at 200 %
    const QSize room = Room().size();
    const QSize margins = FrameMargins();
    const QSize frame100 = QSize(277, 118) + margins;
    const QSize frame200 = QSize(554, 236) + margins;
    QTest::newRow("top left") << QPoint(10, 20) << QPoint(10, 20);
    QTest::newRow("bottom right corner")
        << QPoint(room.width() - frame100.width(), room.height() - frame100.height())
        << QPoint(room.width() - frame200.width(), room.height() - frame200.height());
    QTest::newRow("at the right edge")
        << QPoint(room.width() - 281, 20) << QPoint(room.width() - frame200.width(), 20);
  }
  void grownWindowStaysOnScreen() {
    QFETCH(QPoint, at);
    QFETCH(QPoint, expected);
    if (LargestFittingSize(FrameMargins(), Room().size()) < 200) QSKIP("the screen is too small");
    SettingsFile settings;
    settings.Put(kXposKey, std::to_string(at.x() * 15));
    settings.Put(kYposKey, std::to_string(at.y() * 15));
    Form1 form(settings.Path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pos(), at);
    SizeItem(form, 200)->trigger();
    QTRY_COMPARE(form.pos(), expected);
    QVERIFY(OnScreen(form));
    form.WriteSettings();
    QCOMPARE(settings.Get(kXposKey), std::to_string(expected.x() * 15));
    QCOMPARE(settings.Get(kYposKey), std::to_string(expected.y() * 15));
    {
      // The next start at 200 % opens where the grown window stood, its top left corner
      // there as the choice left it.
      Form1 next(settings.Path());
      next.show();
      QVERIFY(QTest::qWaitForWindowExposed(&next));
      QCOMPARE(next.size(), TwipScale(200).WindowSize());
      QCOMPARE(next.pos(), expected);
    }
    // Shrunk again, it stays where it was put.
    SizeItem(form, 100)->trigger();
    QCOMPARE(form.pos(), expected);
  }

  // On a screen too small for the size stored, the window opens at the largest size the screen
  // holds, the larger sizes greyed and saying why; the choice stays stored for a larger screen.
  void clampedToTheScreen() {
    const int largest = LargestFittingSize(FrameMargins(), Room().size());
    if (largest == kDisplaySizes.back()) QSKIP("the screen holds every size");
    SettingsFile settings;
    StoreSize(settings, "200");
    Form1 form(settings.Path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(OnScreen(form));
    QCOMPARE(CheckedSize(form), largest);
    QCOMPARE(form.size(), TwipScale(largest).WindowSize());
    QVERIFY(SizeItem(form, 100)->isEnabled());
    QAction* tooLarge = SizeItem(form, 200);
    QVERIFY(!tooLarge->isEnabled());
    QCOMPARE(tooLarge->text(), QStringLiteral(u"200%（画面に収まりません）"));
    QCOMPARE(StoredSize(settings), std::string("200"));
  }

  // Moved from a screen that holds 200 % onto one that does not, the window shrinks to what that
  // one holds, wholly on it, and stays so when it goes back; the choice stays stored.
  void shrinksOnASmallerScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2) QSKIP("needs a large and a small screen");
    const QRect large = screens.at(0)->availableGeometry();
    const QRect small = screens.at(1)->availableGeometry();
    SettingsFile settings;
    StoreSize(settings, "200");
    Form1 form(settings.Path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), QSize(554, 236));

    form.move(small.topLeft() + QPoint(100, 50));
    QTRY_COMPARE(form.screen(), screens.at(1));
    QTRY_COMPARE(form.size(), QSize(415, 177));
    QTRY_VERIFY(small.contains(form.frameGeometry()));
    QCOMPARE(CheckedSize(form), 150);
    QVERIFY(!SizeItem(form, 200)->isEnabled());
    QCOMPARE(StoredSize(settings), std::string("200"));

    form.move(large.topLeft() + QPoint(100, 50));
    QTRY_COMPARE(form.screen(), screens.at(0));
    QCOMPARE(form.size(), QSize(415, 177));
    QVERIFY(SizeItem(form, 200)->isEnabled());
  }

  // Stored beside a screen too small for the size stored with it, the window opens at what that
  // screen holds.
  void opensFittingTheScreenItIsPlacedOn() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2) QSKIP("needs a large and a small screen");
    const QRect small = screens.at(1)->availableGeometry();
    SettingsFile settings;
    StoreSize(settings, "200");
    settings.Put(kXposKey, std::to_string((small.left() + 20) * 15));
    settings.Put(kYposKey, "300");
    Form1 form(settings.Path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.screen(), screens.at(1));
    QCOMPARE(form.size(), QSize(415, 177));
    QTRY_VERIFY(small.contains(form.frameGeometry()));
  }
};

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::DisplaySizeTest)
#include "display_size_test.moc"
