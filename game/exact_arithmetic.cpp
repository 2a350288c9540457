/*
 * Computes into a local and writes the caller's number only on success, so a failed step leaves it
 * intact.
 */
#include "game/exact_arithmetic.h"

namespace zunoria {

bool ExactOperation(std::int64_t a, char op, std::int64_t b, std::int64_t& out) {
  std::int64_t result = 0;
  switch (op) {
    case '+':
      if (__builtin_add_overflow(a, b, &result)) return false;
      break;
    case '-':
      if (__builtin_sub_overflow(a, b, &result)) return false;
      break;
    case '*':
      if (__builtin_mul_overflow(a, b, &result)) return false;
      break;
    case '/':
      // INT64_MIN / -1 does not fit in 64 bits, and its remainder is undefined too, so both tests
      // come before a % b.
      if (b == 0 || (b == -1 && a == INT64_MIN) || a % b != 0) return false;
      result = a / b;
      break;
    default:
      return false;
  }
  out = result;
  return true;
}

bool AppendDigit(std::int64_t& value, int digit) {
  std::int64_t shifted = 0;
  return ExactOperation(value, '*', 10, shifted) && ExactOperation(shifted, '+', digit, value);
}

}  // namespace zunoria
