// The three text-number conversions every part of the game shares, so a token reads and
// writes the same way in the tokenizer, the evaluator, the verdict and the settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zunoria {

namespace detail {
bool IsNumericLong(std::string_view text) noexcept;
double LeadingNumberLong(std::string_view text) noexcept;
}  // namespace detail

// True when the whole text is one number: an optional sign, ASCII digits and at most one
// decimal point, with at least one digit.
// Single digits are by far the most common token, so they are answered inline.
inline bool IsNumeric(std::string_view text) noexcept {
  if (text.size() == 1) return text[0] >= '0' && text[0] <= '9';
  return detail::IsNumericLong(text);
}

// The value of the longest number at the start of the text; 0 when it starts with none.
inline double LeadingNumber(std::string_view text) noexcept {
  if (text.size() == 1) return text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0.0;
  return detail::LeadingNumberLong(text);
}

// Whole values below 10^15 as plain integers, fractions with at most 15 significant digits.
std::string NumberText(double value);

// Appends NumberText(value) to out without a temporary string.
void AppendNumberText(std::string& out, double value);

// LeadingNumber rounded to a 32-bit integer, halves to even; false when it does not fit.
bool LeadingInt32(std::string_view text, std::int32_t& out) noexcept;

}  // namespace zunoria
