#pragma once

#include <string>
#include <string_view>

#include "game/puzzle_state.h"

namespace zunoria::testing {

// A state holding the question given as four digits, e.g. "7231".
inline PuzzleState WithQuestion(std::string_view digits) {
  PuzzleState state;
  for (std::size_t k = 0; k < kDigitCount; ++k) state.DIGIT[k] = std::string(1, digits[k]);
  return state;
}

// The live token slots joined with commas, for comparing whole tables at a glance.
inline std::string LiveTokens(const PuzzleState& state) {
  std::string joined;
  for (int i = 0; i < static_cast<int>(state.TOKEN_CNT); ++i) {
    if (i > 0) joined += ',';
    joined += state.TOKEN[i];
  }
  return joined;
}

}  // namespace zunoria::testing
