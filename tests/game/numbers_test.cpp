/*
 * Checks the conversions between text and numbers: whether a whole text is a number, what number
 * it begins with, how a double is written out, and how leading text becomes a 32-bit integer. Each
 * has a table of cases run through a parameterized body, and very long runs of digits get a test
 * of their own.
 */
#include "game/numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zunoria {
namespace {

// numeric speaks of the whole text, value only of its front: "2.5x" is not a number but begins
// with 2.5. Text that begins with no number gives 0, so a 0 alone does not tell "x" from a real
// zero.
struct NumericCase {
  const char* text;
  bool numeric;
  double value;  // of the leading-number parse
};

class NumericTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericTest, TestAndLeadingParseAgree) {
  const auto& c = GetParam();
  EXPECT_EQ(IsNumeric(c.text), c.numeric) << '"' << c.text << '"';
  EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// The leading parse stops at the first character that cannot continue the number: "1.2.3" gives
// 1.2 and "0x10" gives 0. A blank in front therefore leaves 0, while one behind leaves the 7 but
// still makes the text non-numeric.
INSTANTIATE_TEST_SUITE_P(
    Forms, NumericTest,
    ::testing::Values(
        NumericCase{"7", true, 7}, NumericCase{"07", true, 7}, NumericCase{"12", true, 12},
        NumericCase{"1.5", true, 1.5}, NumericCase{"1.", true, 1}, NumericCase{".5", true, 0.5},
        NumericCase{"-3", true, -3}, NumericCase{"+3", true, 3}, NumericCase{"-.5", true, -0.5},
        NumericCase{"", false, 0}, NumericCase{"*", false, 0}, NumericCase{"/", false, 0},
        NumericCase{"+", false, 0}, NumericCase{"-", false, 0}, NumericCase{"(", false, 0},
        NumericCase{")", false, 0}, NumericCase{".", false, 0}, NumericCase{"x", false, 0},
        NumericCase{"4a", false, 4}, NumericCase{"2.5x", false, 2.5},
        NumericCase{"1.2.3", false, 1.2}, NumericCase{"--3", false, 0},
        // Forms this game reads as operand text, not as numbers.
        NumericCase{"1e1", false, 1}, NumericCase{"0x10", false, 0}, NumericCase{"1,000", false, 1},
        NumericCase{" 7", false, 0}, NumericCase{"7 ", false, 7}, NumericCase{"\t7", false, 0},
        NumericCase{"＄7", false, 0}, NumericCase{"７", false, 0}));

// A value beyond the range is held at the largest finite double of its sign instead of becoming
// infinite, and one too small to represent becomes 0. Length alone decides nothing: 400 zeros and
// a 7 are still 7.
TEST(LeadingNumberTest, RunsTooLongForADoubleStayFinite) {
  EXPECT_DOUBLE_EQ(LeadingNumber(std::string(400, '9')), 1.7976931348623157e308);
  EXPECT_DOUBLE_EQ(LeadingNumber("-" + std::string(400, '9')), -1.7976931348623157e308);
  EXPECT_DOUBLE_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0);
  EXPECT_DOUBLE_EQ(LeadingNumber(std::string(400, '0') + "7"), 7);
}

struct TextCase {
  double value;
  const char* text;
};

class NumberTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, DecimalForm) { EXPECT_EQ(NumberText(GetParam().value), GetParam().text); }

// Values are rounded to 15 significant digits, which hides binary residue: 0.1 + 0.2 gives 0.3,
// and 99999.99999999999, with 16 digits, rounds up to 100000. The exponent form begins at 1e15,
// while 1e-7 is still written out. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(TextCase{0, "0"}, TextCase{-0.0, "0"}, TextCase{10, "10"}, TextCase{-2, "-2"},
                      TextCase{3024, "3024"}, TextCase{2.5, "2.5"}, TextCase{-0.5, "-0.5"},
                      TextCase{0.1 + 0.2, "0.3"}, TextCase{1.0 / 3, "0.333333333333333"},
                      TextCase{123456.789, "123456.789"}, TextCase{1e-7, "0.0000001"},
                      TextCase{999999999999999, "999999999999999"},
                      TextCase{-999999999999999, "-999999999999999"},
                      TextCase{99999.99999999999, "100000"}, TextCase{1e15, "1e+15"},
                      TextCase{-2.5e20, "-2.5e+20"}));

struct IntCase {
  const char* text;
  bool fits;
  std::int32_t value;
};

class LeadingInt32Test : public ::testing::TestWithParam<IntCase> {};

TEST_P(LeadingInt32Test, RoundsHalvesToEvenAndRefusesOutOfRange) {
  std::int32_t value = -12345;
  EXPECT_EQ(LeadingInt32(GetParam().text, value), GetParam().fits) << GetParam().text;
  // The value is compared only when the text fits, so what a refusal leaves in it is not settled
  // here.
  if (GetParam().fits) {
    EXPECT_EQ(value, GetParam().value) << GetParam().text;
  }
}

// Halves go to the even neighbour: 7.5 to 8, but 6.5 to 6. Text without a number fits as 0, and
// "1e400" is 1 because the parse stops at the e. The lowest value is written as a difference
// because 2147483648 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Values, LeadingInt32Test,
                         ::testing::Values(IntCase{"7.5", true, 8}, IntCase{"6.5", true, 6},
                                           IntCase{"-2.5", true, -2}, IntCase{"12", true, 12},
                                           IntCase{"", true, 0}, IntCase{"abc", true, 0},
                                           IntCase{"2147483647", true, 2147483647},
                                           IntCase{"-2147483648", true, -2147483647 - 1},
                                           IntCase{"2147483648", false, 0},
                                           IntCase{"-2147483649", false, 0},
                                           IntCase{"1e400", true, 1}));

}  // namespace
}  // namespace zunoria
