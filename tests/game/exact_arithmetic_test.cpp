/*
 * Checks 64-bit integer arithmetic that either yields the exact whole value or refuses, and the
 * building of a number one decimal digit at a time. A table of operations feeds a single
 * parameterized body, in which a missing expected value stands for a refusal. The digit test
 * carries one running value from step to step, so its steps depend on their order.
 */
#include "game/exact_arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace zunoria {
namespace {

constexpr std::int64_t kMax = INT64_MAX;
constexpr std::int64_t kMin = INT64_MIN;

struct OperationCase {
  std::string name;
  std::int64_t a;
  char op;
  std::int64_t b;
  std::optional<std::int64_t> value;  // nothing: refused
};

class ExactOperationTest : public ::testing::TestWithParam<OperationCase> {};

TEST_P(ExactOperationTest, GivesTheWholeValueOrRefuses) {
  const OperationCase& c = GetParam();
  // 12345 is no expected value in the table, so a write on a refusal or a missing write on success
  // shows up in the last check.
  std::int64_t out = 12345;
  const bool exact = ExactOperation(c.a, c.op, c.b, out);
  EXPECT_EQ(exact, c.value.has_value());
  EXPECT_EQ(out, c.value.value_or(12345));  // a refusal leaves out alone
}

// The limits are tried from both sides: kMax - 1 plus 1 still fits, kMax plus 1 does not. kMax / 2
// + 1 doubled and kMin / -1 both come to 2^63, one above kMax.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExactOperationTest,
    ::testing::Values(OperationCase{"Sum", 7, '+', 3, 10},
                      OperationCase{"Difference", 2, '-', 9, -7},
                      OperationCase{"Product", -4, '*', 6, -24},
                      OperationCase{"ExactQuotient", -12, '/', 4, -3},
                      OperationCase{"SumAtTheTop", kMax - 1, '+', 1, kMax},
                      OperationCase{"SumOverflow", kMax, '+', 1, std::nullopt},
                      OperationCase{"DifferenceOverflow", kMin, '-', 1, std::nullopt},
                      OperationCase{"ProductOverflow", kMax / 2 + 1, '*', 2, std::nullopt},
                      OperationCase{"QuotientOverflow", kMin, '/', -1, std::nullopt},
                      OperationCase{"DivisionByZero", 5, '/', 0, std::nullopt},
                      OperationCase{"Remainder", 7, '/', 2, std::nullopt},
                      OperationCase{"OtherOperator", 7, '%', 2, std::nullopt}),
    [](const ::testing::TestParamInfo<OperationCase>& info) { return info.param.name; });

TEST(AppendDigitTest, ReadsANumberUpToTheLargest) {
  std::int64_t value = 0;
  for (const char digit : std::to_string(kMax)) ASSERT_TRUE(AppendDigit(value, digit - '0'));
  EXPECT_EQ(value, kMax);
  // Even a 0 is refused here, because appending it multiplies the value by ten.
  EXPECT_FALSE(AppendDigit(value, 0));
  EXPECT_EQ(value, kMax);
  value = kMax / 10;
  EXPECT_FALSE(AppendDigit(value, 8));  // 9223372036854775808 is one too many
}

}  // namespace
}  // namespace zunoria
