// How hard a question is, from what its answers need: the fewer ways there are to make 10, and
// the more of what every way needs (a multiplication or division, parentheses, a value on the
// way above 20), the harder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/puzzle_state.h"

namespace zunoria {

inline constexpr int kNoAnswerLevel = 0;  // 3 4 7 8: no answer at all
inline constexpr int kEasiestLevel = 1;
inline constexpr int kHardestLevel = 5;
inline constexpr std::int64_t kLargeValue = 20;

// What a question's answers have in common, and its level from them.
struct Difficulty {
  std::size_t answers = 0;       // essentially different answers
  bool needsMulDiv = false;      // every answer multiplies or divides
  bool needsParens = false;      // every answer needs parentheses
  bool needsLargeValue = false;  // every answer works out a value above kLargeValue on the way
  int level = kNoAnswerLevel;    // kEasiestLevel..kHardestLevel, or kNoAnswerLevel
};

// The level from those facts. With n answers and k of the three needs, the question counts as
// having w = n / 3^k answers: each need hides about two ways in three. ★1 for w > 3, ★2 for
// w > 2, ★3 for w > 1.5, ★4 for w >= 0.5, ★5 below.
int DifficultyLevel(std::size_t answers, bool needsMulDiv, bool needsParens, bool needsLargeValue);

// The question in DIGIT rated by the game's own solver, worked out afresh.
Difficulty RateQuestion(const PuzzleState& state);

// One of the 126 questions, its four digits in rising order ("1234").
struct RatedQuestion {
  std::string digits;
  Difficulty difficulty;
};

// Every question in rising order of its digits, rated once for the whole run.
std::span<const RatedQuestion> EveryQuestion();

// The level of the question in DIGIT, in any order: from that table, or worked out for a
// question outside it (a 0 or a repeated digit); kNoAnswerLevel for a state without a question.
int QuestionLevel(const PuzzleState& state);

// The level as the game shows it: "★1".."★5", or "答えなし".
std::string LevelName(int level);

}  // namespace zunoria
