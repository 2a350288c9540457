// Answers to a question, found by trying every expression and kept only when the game itself
// accepts them.
#pragma once

#include <string>
#include <vector>

#include "game/puzzle_state.h"

namespace zunoria {

// One answer for each essentially different way to make 10 from DIGIT (see NormalForm): the
// simplest way of writing it, that is the fewest parentheses, then the fewest characters, then
// character order; the answers themselves ordered the same way. Empty when the question has
// none.
std::vector<std::string> FindAnswers(const PuzzleState& state);

// FindAnswers(state).front(), or empty, without sorting out the rest.
std::string SimplestAnswer(const PuzzleState& state);

}  // namespace zunoria
