#include "game/own_question.h"

#include <initializer_list>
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

struct Range {
  char32_t first;
  char32_t last;
};

bool InAny(char32_t ch, std::initializer_list<Range> ranges) {
  for (const Range& range : ranges) {
    if (ch >= range.first && ch <= range.last) return true;
  }
  return false;
}

// Every character Unicode counts as white space, and the spaces of no width that a paste from a
// web page or a document brings along.
bool IsBlank(char32_t ch) {
  return InAny(ch, {{0x09, 0x0D},
                    {0x20, 0x20},
                    {0x85, 0x85},
                    {0xA0, 0xA0},
                    {0x1680, 0x1680},
                    {0x180E, 0x180E},
                    {0x2000, 0x200B},
                    {0x2028, 0x2029},
                    {0x202F, 0x202F},
                    {0x205F, 0x2060},
                    {0x3000, 0x3000},
                    {0xFEFF, 0xFEFF}});
}

// Characters that show nothing, or change how the text around them shows (the marks that turn
// a line right to left, joiners, combining marks with nothing to sit on): named by their code,
// so that the message shows what is there and stays as it reads.
bool ShowsByCode(char32_t ch) {
  return InAny(ch, {{0x00, 0x1F},       {0x7F, 0x9F},       {0xAD, 0xAD},       {0x300, 0x36F},
                    {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},
                    {0x890, 0x891},     {0x8E2, 0x8E2},     {0x115F, 0x1160},   {0x1AB0, 0x1AFF},
                    {0x1DC0, 0x1DFF},   {0x200C, 0x200F},   {0x202A, 0x202E},   {0x2061, 0x206F},
                    {0x20D0, 0x20FF},   {0x2800, 0x2800},   {0x3164, 0x3164},   {0xD800, 0xDFFF},
                    {0xE000, 0xF8FF},   {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F},
                    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFC},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
                    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
                    {0xF0000, 0x10FFFF}}) ||
         (ch & 0xFFFE) == 0xFFFE;
}

// "U+202E": four hexadecimal digits at least, as Unicode writes a code.
std::string Code(char32_t ch) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  for (char32_t rest = ch; rest != 0 || digits.size() < 4; rest >>= 4) {
    digits.insert(digits.begin(), kHex[rest & 0xF]);
  }
  return "U+" + digits;
}

OwnQuestion Refused(OwnRefusal reason, std::string message, std::string shown = {},
                    std::size_t count = 0) {
  return {{}, std::move(message), reason, std::move(shown), count};
}

}  // namespace

OwnQuestion ReadOwnQuestion(std::string_view typed) {
  std::string digits;
  for (std::size_t at = 0; at < typed.size();) {
    const std::size_t begin = at;
    const char32_t ch = NextCharacter(typed, at);
    if (IsBlank(ch)) continue;
    const std::optional<char> digit = AsDigit(ch);
    if (!digit) {
      // Bytes that are no character are only said to be there; a character the player cannot
      // see is named by its code, one they can see as it is.
      if (ch == U'\uFFFD' && typed.substr(begin, at - begin) != "\uFFFD") {
        return Refused(OwnRefusal::Unreadable,
                       "数字以外の文字が入っています。0～9の数字を４個入力してください。");
      }
      const std::string shown =
          ShowsByCode(ch) ? Code(ch) : std::string(typed.substr(begin, at - begin));
      return Refused(
          OwnRefusal::NotADigit,
          "数字以外の文字「" + shown + "」が入っています。0～9の数字を４個入力してください。",
          shown);
    }
    digits += *digit;
  }
  if (digits.empty()) return Refused(OwnRefusal::Empty, "0～9の数字を４個入力してください");
  if (digits.size() < kDigitCount) {
    return Refused(OwnRefusal::TooFew,
                   "数字が足りません（" + std::to_string(digits.size()) +
                       "個）。0～9の数字を４個入力してください。",
                   {}, digits.size());
  }
  if (digits.size() > kDigitCount) {
    return Refused(OwnRefusal::TooMany,
                   "数字が多すぎます（" + std::to_string(digits.size()) +
                       "個）。0～9の数字を４個入力してください。",
                   {}, digits.size());
  }
  return {digits, {}, OwnRefusal::None, {}, 0};
}

}  // namespace zunoria
