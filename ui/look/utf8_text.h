// The game's own texts are UTF-8 in standard C++; this is how the window takes them.
#pragma once

#include <string_view>

#include <QString>

namespace zunoria {

inline QString Utf8Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace zunoria
