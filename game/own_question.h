// A question the player types in, such as the digits of a ticket or a number plate: taken when
// it is four digits from 0 to 9, repeats and all (1123, 2020, 0815), else refused with what is
// wrong.
#pragma once

#include <string>
#include <string_view>

namespace zunoria {

struct OwnQuestion {
  std::string digits;   // the four digits in the order typed, e.g. "3719"; empty when refused
  std::string refusal;  // why it is refused, for the player; empty when taken
};

// Reads the typed or pasted text (UTF-8), of any length. Every kind of blank (spaces of any
// width, no-break and zero-width spaces, tabs and line ends) is passed over, and full-width
// digits (１２３４), as a Japanese input method writes them, count as digits. A refused
// character is quoted as it is when it shows, by its code (「U+202E」) when it does not.
OwnQuestion ReadOwnQuestion(std::string_view typed);

}  // namespace zunoria
