// The Windows fonts the game was laid out for do not exist here, and fontconfig maps their
// names to Latin faces, or draws Han characters in a Chinese fallback face; these name the
// nearest faces outright, each with the Japanese glyphs where it needs them.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace zunoria {

// The first of families this system has, or all of them if it has none. Qt asks fontconfig for
// a whole fallback order, script by script, for a font that names several families, before it
// draws a single glyph; a font of one family asks only once a glyph is missing from it.
inline QStringList InstalledFamily(const QStringList& families) {
  static const QStringList installed = QFontDatabase::families();
  for (const QString& family : families) {
    if (installed.contains(family, Qt::CaseInsensitive)) return {family};
  }
  return families;
}

inline QFont NamedFont(const QStringList& families, qreal pointSize, bool bold) {
  QFont font;
  font.setFamilies(InstalledFamily(families));
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

// "ＭＳ ゴシック": IPAGothic has the same character widths.
inline QFont GothicFont(qreal pointSize, bool bold) {
  return NamedFont({QStringLiteral("IPAGothic"), QStringLiteral("TakaoGothic"),
                    QStringLiteral("Noto Sans CJK JP")},
                   pointSize, bold);
}

// "ＭＳ Ｐ明朝", proportional Mincho.
inline QFont MinchoFont(qreal pointSize, bool bold) {
  return NamedFont({QStringLiteral("IPAPMincho"), QStringLiteral("TakaoPMincho"),
                    QStringLiteral("Noto Serif CJK JP")},
                   pointSize, bold);
}

// "Times New Roman".
inline QFont RomanFont(qreal pointSize, bool bold) {
  return NamedFont({QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman"),
                    QStringLiteral("DejaVu Serif")},
                   pointSize, bold);
}

// The face of the game's own controls, menus and boxes: a proportional Gothic at the 9 points
// of a Japanese desktop.
inline QFont ControlFont() {
  return NamedFont({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                    QStringLiteral("TakaoPGothic"), QStringLiteral("Noto Sans CJK JP")},
                   9, false);
}

}  // namespace zunoria
