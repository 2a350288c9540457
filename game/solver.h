// Example answers for a question, found by trying every expression and kept only when the
// game itself accepts them.
#pragma once

#include <string>
#include <vector>

#include "game/puzzle_state.h"

namespace zunoria {

// Every distinct answer that makes 10 from DIGIT, simplest first: fewest parentheses, then
// fewest characters, then in character order. Empty when the question has none.
std::vector<std::string> FindAnswers(const PuzzleState& state);

}  // namespace zunoria
