// A question the player types in, such as the digits of a ticket or a number plate: taken when
// it is four digits from 0 to 9, repeats and all (1123, 2020, 0815), else refused with what is
// wrong.
#pragma once

#include <string>
#include <string_view>

namespace zunoria {

// Why a question is refused.
enum class OwnRefusal {
  None,        // taken
  Unreadable,  // bytes that are no character
  NotADigit,   // a character that is no digit; which one in shown
  Empty,       // no digit at all
  TooFew,      // fewer than four digits; how many in count
  TooMany,     // more than four digits; how many in count
};

struct OwnQuestion {
  std::string digits;   // the four digits in the order typed, e.g. "3719"; empty when refused
  std::string refusal;  // why it is refused, in the game's own words; empty when taken
  OwnRefusal reason = OwnRefusal::None;
  std::string shown;      // the character refused, as it is or by its code ("U+202E")
  std::size_t count = 0;  // the digits typed, when too few or too many
};

// Reads the typed or pasted text (UTF-8), of any length. Every kind of blank (spaces of any
// width, no-break and zero-width spaces, tabs and line ends) is passed over, and full-width
// digits (１２３４), as a Japanese input method writes them, count as digits. A refused
// character is quoted as it is when it shows, by its code (「U+202E」) when it does not.
OwnQuestion ReadOwnQuestion(std::string_view typed);

}  // namespace zunoria
