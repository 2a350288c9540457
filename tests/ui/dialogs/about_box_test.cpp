/*
 * Checks the about box from the outside: its window properties, the pixel rectangles, texts and
 * fonts of its children, the painted icon and rule, and how it closes. Tests that need a live
 * modal window open it through OpenBox, over a shown owner; the others build an AboutBox on the
 * stack and never show it, so what they check must already be set by its constructor. Children are
 * found by object name, which ties those names to these tests. No state passes from one test to
 * the next.
 */
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "info/app_info.h"
#include "info/game_facts.h"
#include "tests/ui/parts_tests.h"
#include "ui/dialogs/about_box.h"
#include "ui/look/app_icon.h"
#include "ui/look/fonts.h"
#include "ui/look/utf8_text.h"

namespace {

using zunoria::AboutBox;
using zunoria::Utf8Text;
namespace facts = zunoria::facts;

// A shown about box owned by a shown window, as the game opens it.
struct OpenBox {
  QWidget owner;
  // Turns null by itself when the box is deleted on closing, which lets a test wait for that
  // moment and keeps the destructor from deleting twice.
  QPointer<AboutBox> box;

  // show() returns at once where exec() would block, so the test goes on while the box is modal.
  OpenBox() {
    owner.resize(200, 100);
    owner.show();
    box = new AboutBox(&owner);
    box->show();
  }
  // Runs also when a failed check leaves the test early, so no modal box stays behind to block the
  // next one. Deleting null does nothing.
  ~OpenBox() { delete box.data(); }
};

// Family name prefixes accepted for a kind; anything but "mincho" gets the Roman list.
QStringList FamiliesOf(const char* kind) {
  if (qstrcmp(kind, "mincho") == 0) {
    return {QStringLiteral("IPAPMincho"), QStringLiteral("TakaoPMincho"),
            QStringLiteral("Noto Serif CJK JP")};
  }
  return {QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman"),
          QStringLiteral("DejaVu Serif")};
}

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void window() {
    OpenBox open;
    AboutBox* box = open.box;
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->objectName(), Utf8Text(facts::kAboutBoxName));
    QCOMPARE(box->windowTitle(), Utf8Text(facts::Caption("mver")));
    QCOMPARE(box->size(), QSize(263, 75));
    // Equal limits are what make the size fixed.
    QCOMPARE(box->minimumSize(), box->maximumSize());
    QVERIFY(!(box->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(box->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(box->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!box->windowIcon().isNull());
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), box);
    // Transient for its owner, which is what keeps it out of the task bar.
    QCOMPARE(box->windowHandle()->transientParent(), open.owner.windowHandle());
    // The frame with its title bar is what is centred, not the contents alone. QRect::center()
    // rounds to whole pixels, hence the tolerance of one.
    const QPoint offset = box->frameGeometry().center() - box->screen()->geometry().center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1, "not centred on the screen");
  }

  // Positions and sizes as laid out in twips, converted at 15 twips per pixel.
  void geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("Image1") << "Image1" << QRect(12, 14, 32, 32);
    QTest::newRow("Label3") << "Label3" << QRect(56, 12, 129, 19);
    QTest::newRow("Label2") << "Label2" << QRect(101, 35, 101, 19);
    QTest::newRow("Command1") << "Command1" << QRect(205, 8, 53, 23);
    // Covers rows 58 to 60, the ones ruleIsEtched reads.
    QTest::newRow("Line1") << "Line1" << QRect(0, 58, 263, 3);
    QTest::newRow("Label1") << "Label1" << QRect(52, 62, 185, 15);
  }
  void geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    AboutBox box;
    const auto* child = box.findChild<QWidget*>(name);
    QVERIFY(child != nullptr);
    QCOMPARE(child->geometry(), rect);
  }

  void texts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label3") << "Label3" << Utf8Text(facts::kGameName);
    // The project's version, so that a new release changes the box with it.
    QTest::newRow("Label2") << "Label2"
                            << QStringLiteral("Version ") + QString::fromLatin1(zunoria::kVersion);
    QTest::newRow("Label1") << "Label1" << QStringLiteral("© 2026 The Zunoria Authors");
  }
  void texts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    AboutBox box;
    const auto* label = box.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), text);
    const auto* ok = box.findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(ok != nullptr);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
  }

  // The Windows faces the box was laid out for are replaced by the nearest installed ones:
  // a proportional Mincho with Japanese glyphs for the name, a Roman serif for the version.
  void fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qreal>("points");
    QTest::newRow("Label3 Mincho") << "Label3"
                                   << "mincho" << 12.0;
    QTest::newRow("Label2 Roman") << "Label2"
                                  << "roman" << 9.75;
  }
  void fonts() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(qreal, points);
    AboutBox box;
    const auto* label = box.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    // QFontInfo tells the font really in use; label->font() would only repeat the family asked
    // for.
    const QFontInfo info(label->font());
    const QStringList families = FamiliesOf(qPrintable(kind));
    const bool known = std::any_of(families.begin(), families.end(), [&](const QString& f) {
      return info.family().startsWith(f, Qt::CaseInsensitive);
    });
    QVERIFY2(known, qPrintable(QStringLiteral("resolved to %1").arg(info.family())));
    if (kind == QLatin1String("mincho")) {
      QVERIFY(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Japanese));
    }
    QVERIFY(info.bold());
    // Sizes may be rounded to whole pixels: at 96 dpi a pixel is 0.75 points, so rounding shifts
    // the size by at most 0.375.
    QVERIFY(qAbs(info.pointSizeF() - points) < 0.5);
  }

  // The notice in the game's own face, its line clear of the box's bottom edge, which its label
  // reaches past.
  void noticeInsideTheBox() {
    AboutBox box;
    const auto* notice = box.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(notice != nullptr);
    QCOMPARE(QFontInfo(notice->font()).family(), QFontInfo(zunoria::ControlFont()).family());
    // The label spans rows 62 to 76 of a box 75 high, so the font's height is measured instead of
    // the label's: 62 + height + 2 <= 75 allows a line of up to 11 pixels.
    QVERIFY(notice->y() + QFontMetrics(notice->font()).height() + 2 <= box.height());
    QVERIFY(QFontMetrics(notice->font()).horizontalAdvance(notice->text()) <= notice->width());
  }

  void imageShowsTheIcon() {
    AboutBox box;
    const auto* image = box.findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(image != nullptr);
    const QPixmap shown = image->pixmap();
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));
    // Drawn at the shown pixmap's own ratio, so that both images have the same number of pixels on
    // a scaled screen.
    QCOMPARE(shown.toImage(), zunoria::AppIconPixmap(32, shown.devicePixelRatio()).toImage());
  }

  // The etched rule: one white row over two rows of the text colour, across the whole box.
  void ruleIsEtched() {
    AboutBox box;
    // RGB32 reads back as fully opaque, as the expected colours are. The coordinates below match
    // the box's own at a device pixel ratio of 1.
    const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb dark = box.palette().color(QPalette::WindowText).rgb();
    const QRgb window = box.palette().color(QPalette::Window).rgb();
    // The first column, one near the middle and the last of 263. Rows 57 and 61 must be plain
    // background, which holds the rule to exactly three rows.
    for (const int x : {0, 130, 262}) {
      QCOMPARE(shot.pixel(x, 57), window);
      QCOMPARE(shot.pixel(x, 58), qRgb(255, 255, 255));
      QCOMPARE(shot.pixel(x, 59), dark);
      QCOMPARE(shot.pixel(x, 60), dark);
      QCOMPARE(shot.pixel(x, 61), window);
    }
  }

  // OK, a click or Enter, closes the box and deletes it; a second opening looks the same.
  void okClosesAndDeletes_data() {
    // 0 stands for a mouse click, any other value is the Qt::Key to press.
    QTest::addColumn<int>("how");
    QTest::newRow("click") << 0;
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
  }
  void okClosesAndDeletes() {
    QFETCH(int, how);
    QImage firstLook;
    for (int opening = 0; opening < 2; ++opening) {
      OpenBox open;
      // Without an active window there is no focus widget to take the key, and controls may be
      // drawn differently, which would upset the comparison of the two looks.
      QVERIFY(QTest::qWaitForWindowActive(open.box));
      const QImage look = open.box->grab().toImage();
      if (opening == 0) {
        firstLook = look;
      } else {
        QCOMPARE(look, firstLook);
      }
      if (how == 0) {
        QTest::mouseClick(open.box->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
      } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(how));
      }
      // The deletion may come only with a later turn of the event loop, so it is waited for.
      QTRY_VERIFY(open.box.isNull());
      QVERIFY(open.owner.isVisible());
      QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
  }
};

}  // namespace

// Returns 0 when all tests pass. The caller must have created the QApplication, since the tests
// build widgets and none is made here.
int RunAboutBoxTests(int argc, char** argv) {
  AboutBoxTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "about_box_test.moc"
