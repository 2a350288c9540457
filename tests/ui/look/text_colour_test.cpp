// The colours of the game's own texts on light and dark palettes, and the contrast formula
// they are chosen by.
#include <QTest>

#include "ui/look/text_colour.h"

namespace zunoria {
namespace {

class TextColourTest : public QObject {
  Q_OBJECT

 private slots:
  void contrastRatio_data();
  void contrastRatio();
  void lightPaletteKeepsTheColours_data();
  void lightPaletteKeepsTheColours();
  void darkPalette_data();
  void darkPalette();
};

void TextColourTest::contrastRatio_data() {
  QTest::addColumn<QColor>("a");
  QTest::addColumn<QColor>("b");
  QTest::addColumn<double>("ratio");
  QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
  QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
  QTest::newRow("a colour on itself") << QColor(53, 53, 53) << QColor(53, 53, 53) << 1.0;
  QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.592;
  QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 3.998;
  QTest::newRow("black on Fusion's dark window")
      << QColor(Qt::black) << QColor(53, 53, 53) << 1.713;
  QTest::newRow("mid grey on black") << QColor(119, 119, 119) << QColor(Qt::black) << 4.690;
}

void TextColourTest::contrastRatio() {
  QFETCH(QColor, a);
  QFETCH(QColor, b);
  QFETCH(double, ratio);
  QVERIFY2(std::abs(ContrastRatio(a, b) - ratio) < 0.001,
           qPrintable(QString::number(ContrastRatio(a, b))));
}

void TextColourTest::lightPaletteKeepsTheColours_data() {
  QTest::addColumn<QColor>("window");
  QTest::addColumn<QColor>("windowText");
  QTest::newRow("Fusion") << QColor(239, 239, 239) << QColor(Qt::black);
  QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
  // Light however poor: the colours are the game's own there.
  QTest::newRow("grey window, dark grey text") << QColor(160, 160, 160) << QColor(60, 60, 60);
}

void TextColourTest::lightPaletteKeepsTheColours() {
  QFETCH(QColor, window);
  QFETCH(QColor, windowText);
  QVERIFY(!IsDarkPalette(window, windowText));
  for (const Rgb meant : {kLeadInColour, kCountdownColour, kHurryColour}) {
    QCOMPARE(TextColourOn(meant, window, windowText), QColor(meant.r, meant.g, meant.b));
  }
}

void TextColourTest::darkPalette_data() {
  QTest::addColumn<QColor>("window");
  QTest::addColumn<QColor>("windowText");
  QTest::addColumn<int>("tint");  // how far blue and red at least stand out of the other two
  QTest::newRow("Fusion dark") << QColor(53, 53, 53) << QColor(Qt::white) << 80;
  QTest::newRow("Breeze dark") << QColor(49, 54, 59) << QColor(252, 252, 252) << 80;
  QTest::newRow("black, light grey text") << QColor(Qt::black) << QColor(200, 200, 200) << 80;
  QTest::newRow("dim text, too dim to read") << QColor(30, 30, 30) << QColor(90, 90, 90) << 80;
  QTest::newRow("coloured text") << QColor(20, 20, 40) << QColor(255, 230, 160) << 80;
  // Near mid grey only a pale blue reaches the contrast, yet it stays a blue.
  QTest::newRow("window near mid grey") << QColor(110, 110, 110) << QColor(Qt::white) << 10;
  // Darker than its text but too light for any light text: the colours darken instead.
  QTest::newRow("window lighter than mid grey") << QColor(150, 150, 150) << QColor(Qt::white) << 80;
}

void TextColourTest::darkPalette() {
  QFETCH(QColor, window);
  QFETCH(QColor, windowText);
  QFETCH(int, tint);
  QVERIFY(IsDarkPalette(window, windowText));
  const QColor neutral = TextColourOn(kCountdownColour, window, windowText);
  const QColor blue = TextColourOn(kLeadInColour, window, windowText);
  const QColor red = TextColourOn(kHurryColour, window, windowText);
  for (const QColor& colour : {neutral, blue, red}) {
    QVERIFY2(ContrastRatio(colour, window) >= 4.5, qPrintable(colour.name()));
  }
  // Each keeps its meaning: blue and red stay tinted, the neutral one keeps the palette's own
  // text colour, only lighter or darker where that is too faint to read.
  QVERIFY2(blue.blue() - std::max(blue.red(), blue.green()) >= tint, qPrintable(blue.name()));
  QVERIFY2(red.red() - std::max(red.green(), red.blue()) >= tint, qPrintable(red.name()));
  QCOMPARE(blue.red(), blue.green());
  QCOMPARE(red.green(), red.blue());
  if (ContrastRatio(windowText, window) >= 4.5) {
    QCOMPARE(neutral, windowText);
  } else {
    const int spread = std::max({neutral.red(), neutral.green(), neutral.blue()}) -
                       std::min({neutral.red(), neutral.green(), neutral.blue()});
    QVERIFY(spread <= 1);  // a grey text stays grey
  }
}

}  // namespace
}  // namespace zunoria

QTEST_APPLESS_MAIN(zunoria::TextColourTest)
#include "text_colour_test.moc"
