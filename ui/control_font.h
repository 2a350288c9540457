// The face of the game's own controls and menus.
#pragma once

#include <QFont>
#include <QStringList>

namespace zunoria {

// A proportional Gothic at the 9 points of a Japanese desktop, named outright: left to
// fontconfig, Han characters may come out in a Chinese fallback face.
inline QFont ControlFont() {
  QFont font;
  font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                    QStringLiteral("TakaoPGothic"), QStringLiteral("Noto Sans CJK JP")});
  font.setPointSizeF(9);
  return font;
}

}  // namespace zunoria
