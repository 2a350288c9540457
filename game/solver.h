// Answers to a question, found by trying every expression and kept only when the game itself
// accepts them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/puzzle_state.h"

namespace zunoria {

// One essentially different answer (see NormalForm).
struct Answer {
  std::string text;        // how the game writes it
  std::string form;        // NormalForm(text): which answer it is, the same in every version
  std::size_t restLength;  // text.substr(0, restLength) is the answer without its factor worth 1
};

// One answer for each essentially different way to make 10 from DIGIT: its simplest way of
// writing it, that is the fewest parentheses, then the fewest characters, then character order,
// among the ways that write a factor worth 1 once and last (6+8-4*1); the answers themselves
// ordered the same way. Empty when the question has none.
std::vector<Answer> FindAnswerClasses(const PuzzleState& state);

// The texts of FindAnswerClasses(state).
std::vector<std::string> FindAnswers(const PuzzleState& state);

// Every text the game accepts as making 10 from DIGIT: each expression once, written with only
// the parentheses the game needs, simplest first. Many of them are one answer written another
// way; what every way of answering needs is read from these.
std::vector<std::string> FindEveryAnswerText(const PuzzleState& state);

// FindAnswers(state).front(), or empty, without sorting out the rest.
std::string SimplestAnswer(const PuzzleState& state);

}  // namespace zunoria
