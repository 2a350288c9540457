/*
 * Turns typed UTF-8 text into four ASCII digits or a refusal message for the player. One pass
 * decodes a character at a time, drops blanks, folds full-width digits to ASCII and stops at the
 * first other character. The collected digits are then tested for zero, repeats and count, in that
 * order, and the first failure decides the message.
 */
#include "game/own_question.h"

#include <optional>

#include "game/puzzle_state.h"

namespace zunoria {
namespace {

// The next character of text at at, moving at past it; the replacement character for a byte
// that does not begin a well-formed UTF-8 character.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
  // A stray continuation byte or a character cut off by the end of the text still moves at by one,
  // so the caller's loop ends.
  if (length == 0 || at + length > text.size()) {
    ++at;
    return U'\uFFFD';
  }
  // The mask keeps the lead byte's payload bits, 0x0F for length 3: EF BC 93 grows from 0xF
  // through 0x3FC to 0xFF13, the full-width 3.
  char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
    // possible start.
    if ((next >> 6) != 0x2) {
      ++at;
      return U'\uFFFD';
    }
    ch = (ch << 6) | (next & 0x3F);
  }
  at += length;
  return ch;
}

std::optional<char> AsDigit(char32_t ch) {
  if (ch >= U'0' && ch <= U'9') return static_cast<char>(ch);
  if (ch >= U'０' && ch <= U'９') return static_cast<char>('0' + (ch - U'０'));
  return std::nullopt;
}

bool IsBlank(char32_t ch) { return ch == U' ' || ch == U'\t' || ch == U'　'; }

OwnQuestion Refused(std::string message) { return {{}, std::move(message)}; }

}  // namespace

OwnQuestion ReadOwnQuestion(std::string_view typed) {
  std::string digits;
  for (std::size_t at = 0; at < typed.size();) {
    const std::size_t begin = at;
    const char32_t ch = NextCharacter(typed, at);
    if (IsBlank(ch)) continue;
    const std::optional<char> digit = AsDigit(ch);
    if (!digit) {
      // A character the player can see is named; anything else is only said to be there.
      if (ch == U'\uFFFD' || ch < U' ' || ch == U'\x7F') {
        return Refused("数字以外の文字が入っています。1～9の数字を４個入力してください");
      }
      return Refused("数字以外の文字「" + std::string(typed.substr(begin, at - begin)) +
                     "」が入っています。1～9の数字を４個入力してください");
    }
    digits += *digit;
  }
  if (digits.find('0') != std::string::npos) {
    return Refused("0は使えません。1～9の数字を４個入力してください");
  }
  // Comes before the count, so 11 is refused as a repeat, not as too short; at most nine digits
  // get past this loop.
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (digits.find(digits[k], k + 1) != std::string::npos) {
      return Refused("同じ数字「" + std::string(1, digits[k]) +
                     "」が２回以上あります。違う数字を４個入力してください");
    }
  }
  if (digits.empty()) return Refused("1～9の数字を４個入力してください");
  if (digits.size() < kDigitCount) {
    return Refused("数字が足りません（" + std::to_string(digits.size()) +
                   "個）。違う数字を４個入力してください");
  }
  if (digits.size() > kDigitCount) {
    return Refused("数字が多すぎます（" + std::to_string(digits.size()) +
                   "個）。違う数字を４個入力してください");
  }
  return {digits, {}};
}

}  // namespace zunoria
