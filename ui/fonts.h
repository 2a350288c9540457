// The Windows fonts the game was laid out for do not exist here, and fontconfig maps their
// names to Latin faces; these give the nearest faces that do have the Japanese glyphs.
#pragma once

#include <QFont>
#include <QStringList>

namespace zunoria {

// "ＭＳ ゴシック": IPAGothic has the same character widths.
inline QFont GothicFont(qreal pointSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("IPAGothic"),
                    QStringLiteral("TakaoGothic"), QStringLiteral("Noto Sans CJK JP")});
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

// "ＭＳ Ｐ明朝", proportional Mincho.
inline QFont MinchoFont(qreal pointSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("IPAPMincho"),
                    QStringLiteral("TakaoPMincho"), QStringLiteral("Noto Serif CJK JP")});
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

// "Times New Roman".
inline QFont RomanFont(qreal pointSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Serif"),
                    QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif")});
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

}  // namespace zunoria
