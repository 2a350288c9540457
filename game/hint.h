// The hint: the one step of an answer that the game itself works out first.
#pragma once

#include <string>
#include <string_view>

#include "game/puzzle_state.h"

namespace zunoria {

// The first operation the game carries out when it checks answer, as it stands in the answer,
// such as "7*2". The game resolves the group whose ")" comes first, and inside it (or in the
// whole answer when it has no parentheses) the first * or / before any + or -: so for
// 2*3+(4-1) this is 4-1, not 2*3. Empty when the answer holds no operation on two numbers.
std::string FirstStep(std::string_view answer);

// The first step of the simplest answer to the question, the answer that 解答例 shows first;
// empty when the question has none.
std::string HintStep(const PuzzleState& state);

}  // namespace zunoria
