// Whole-number arithmetic that says when a result is not a whole 64-bit number, for the parts of
// the game that read an answer's steps exactly (the hints and the answers' normal form).
#pragma once

#include <cstdint>

namespace zunoria {

// The value of a op b for op one of + - * /: false on an overflow, a division by zero, a
// division with a remainder or any other op, and out is then left as it was.
bool ExactOperation(std::int64_t a, char op, std::int64_t b, std::int64_t& out);

// value * 10 + digit, the next digit of a number read left to right; false on an overflow.
bool AppendDigit(std::int64_t& value, int digit);

}  // namespace zunoria
