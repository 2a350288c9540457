// Where the live slots of the token table end, safe against a TOKEN_CNT that a caller set by
// hand to something the table cannot hold.
#pragma once

#include <algorithm>

#include "game/puzzle_state.h"

namespace zunoria {

inline int LiveCount(const PuzzleState& state) {
  const float count = state.TOKEN_CNT;
  if (!(count > 0)) return 0;
  return static_cast<int>(std::min(count, static_cast<float>(kTokenSlots)));
}

}  // namespace zunoria
