#include "game/numbers.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace zunoria {
namespace {

constexpr bool IsDigit(char ch) noexcept { return ch >= '0' && ch <= '9'; }

// Length of the longest number form at the start of text (sign, digits, at most one point),
// and whether it holds a digit at all.
struct NumberRun {
  std::size_t length = 0;
  bool hasDigit = false;
  bool hasPoint = false;
};

NumberRun ScanNumber(std::string_view text) noexcept {
  NumberRun run;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  for (; i < text.size(); ++i) {
    const char ch = text[i];
    if (IsDigit(ch)) {
      run.hasDigit = true;
    } else if (ch == '.' && !run.hasPoint) {
      run.hasPoint = true;
    } else {
      break;
    }
  }
  run.length = i;
  return run;
}

constexpr double kWholeLimit = 1e15;

}  // namespace

bool detail::IsNumericLong(std::string_view text) noexcept {
  const NumberRun run = ScanNumber(text);
  return run.hasDigit && run.length == text.size();
}

double detail::LeadingNumberLong(std::string_view text) noexcept {
  const NumberRun run = ScanNumber(text);
  if (!run.hasDigit) return 0.0;
  std::string_view digits = text.substr(0, run.length);
  bool negative = false;
  if (digits.front() == '+' || digits.front() == '-') {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  double value = 0;
  if (!run.hasPoint && digits.size() <= 15) {
    std::int64_t whole = 0;
    for (char ch : digits) whole = whole * 10 + (ch - '0');
    value = static_cast<double>(whole);
  } else {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
      // Only a run of hundreds of digits gets here; keep it finite so its text stays a number.
      // Too large has hundreds of integer digits; too small has only zeros before the point.
      const std::size_t lead = digits.find_first_not_of('0');
      const bool tiny = lead == std::string_view::npos || digits[lead] == '.';
      value = tiny ? 0.0 : DBL_MAX;
    }
  }
  return negative ? -value : value;
}

void AppendNumberText(std::string& out, double value) {
  std::array<char, 64> buffer;
  char* const first = buffer.data();
  char* const last = buffer.data() + buffer.size();
  const double magnitude = std::fabs(value);
  if (magnitude < kWholeLimit && value == std::trunc(value)) {
    const auto whole = static_cast<std::int64_t>(value);
    if (whole >= 0 && whole < 100) {  // most results of the evaluator's steps
      if (whole >= 10) out.push_back(static_cast<char>('0' + whole / 10));
      out.push_back(static_cast<char>('0' + whole % 10));
      return;
    }
    out.append(first, std::to_chars(first, last, whole).ptr);
    return;
  }
  if (!(magnitude < kWholeLimit)) {
    // Beyond the whole-number range the shortest exact form is clearer than 300 digits.
    out.append(first, std::to_chars(first, last, value, std::chars_format::general, 15).ptr);
    return;
  }
  // A fraction: 15 significant digits, always in positional form, no trailing zeros.
  char* end = std::to_chars(first, last, value, std::chars_format::scientific, 14).ptr;
  std::string_view sci(first, static_cast<std::size_t>(end - first));
  const std::size_t ePos = sci.find('e');
  int exponent = 0;
  std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+'), sci.data() + sci.size(),
                  exponent);
  std::string mantissa;
  for (char ch : sci.substr(0, ePos)) {
    if (IsDigit(ch)) mantissa.push_back(ch);
  }
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  if (value < 0) out.push_back('-');
  const int intDigits = exponent + 1;
  if (intDigits <= 0) {
    out.append("0.");
    out.append(static_cast<std::size_t>(-intDigits), '0');
    out.append(mantissa);
  } else if (static_cast<std::size_t>(intDigits) >= mantissa.size()) {
    // Rounding to 15 digits made it whole.
    out.append(mantissa);
    out.append(static_cast<std::size_t>(intDigits) - mantissa.size(), '0');
  } else {
    out.append(mantissa, 0, static_cast<std::size_t>(intDigits));
    out.push_back('.');
    out.append(mantissa, static_cast<std::size_t>(intDigits));
  }
}

std::string NumberText(double value) {
  std::string text;
  AppendNumberText(text, value);
  return text;
}

bool LeadingInt32(std::string_view text, std::int32_t& out) noexcept {
  const double rounded = std::nearbyint(LeadingNumber(text));  // halves to the even neighbour
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  out = static_cast<std::int32_t>(rounded);
  return true;
}

}  // namespace zunoria
