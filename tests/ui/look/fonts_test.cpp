// The game's faces name the one family of their list that this system has, and still draw what
// that family lacks from the system's fallbacks.
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QTest>

#include "ui/look/fonts.h"

namespace zunoria {
namespace {

// Checks the fonts from two sides: which family each one names, and what happens to a character
// that family lacks. The first test runs once per row of its data function, comparing a font built
// by the game with the system's own family list. The second starts from the control font alone.
// Both skip where the installed fonts cannot settle the question.
class FontsTest : public QObject {
  Q_OBJECT

 private slots:
  void namesTheFirstInstalledFamily_data();
  void namesTheFirstInstalledFamily();
  void missingGlyphsComeFromFallbacks();
};

void FontsTest::namesTheFirstInstalledFamily_data() {
  QTest::addColumn<QFont>("font");
  QTest::addColumn<QStringList>("wanted");
  QTest::newRow("control") << ControlFont()
                           << QStringList{"IPAPGothic", "IPAGothic", "TakaoPGothic",
                                          "Noto Sans CJK JP"};
  QTest::newRow("gothic") << GothicFont(12, true)
                          << QStringList{"IPAGothic", "TakaoGothic", "Noto Sans CJK JP"};
  QTest::newRow("mincho") << MinchoFont(12, true)
                          << QStringList{"IPAPMincho", "TakaoPMincho", "Noto Serif CJK JP"};
  QTest::newRow("roman") << RomanFont(9.75, true)
                         << QStringList{"Liberation Serif", "Nimbus Roman", "DejaVu Serif"};
}

void FontsTest::namesTheFirstInstalledFamily() {
  QFETCH(QFont, font);
  QFETCH(QStringList, wanted);
  const QStringList installed = QFontDatabase::families();
  QString first;
  // The order of the list is the preference: with only TakaoGothic and Noto Sans CJK JP installed,
  // the gothic row expects TakaoGothic.
  for (const QString& family : wanted) {
    if (installed.contains(family, Qt::CaseInsensitive)) {
      first = family;
      break;
    }
  }
  if (first.isEmpty()) QSKIP("none of these families is installed here");
  QCOMPARE(font.families(), QStringList{first});
  // The line above checks the name asked for; QFontInfo tells which family the system really
  // matched to it.
  QCOMPARE(QFontInfo(font).family(), first);
}

void FontsTest::missingGlyphsComeFromFallbacks() {
  // Alef: in no Japanese face, in most Latin ones.
  constexpr char32_t kAlef = 0x05D0;
  const QFont font = ControlFont();
  // QRawFont stands for one physical face without fallbacks, so a hit here would leave nothing to
  // prove.
  if (QRawFont::fromFont(font).supportsCharacter(kAlef)) QSKIP("the face itself has Hebrew");
  if (QFontDatabase::families(QFontDatabase::Hebrew).isEmpty()) QSKIP("no face here has Hebrew");
  QVERIFY(QFontMetrics(font).inFontUcs4(kAlef));
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::FontsTest)
#include "fonts_test.moc"
