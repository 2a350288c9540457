#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace zunoria {

struct PuzzleState;

// The random source the questions are dealt from.
class QuestionDealer {
 public:
  // Seeded from the clock, and seeded from it afresh before every question: the game's deal.
  QuestionDealer();
  // Seeded once: the same seed deals the same questions in the same order.
  explicit QuestionDealer(std::uint64_t seed);

  // The generator for the next question's draws, reseeded first when it follows the clock.
  std::mt19937& ForNextQuestion();

 private:
  void SeedFromClock();

  std::mt19937 generator_;
  bool followsClock_;
};

// Deals four different digits "1"-"9" into DIGIT and returns them joined, e.g. "3719". The
// question dealt is a new one to solve, even when chance deals the same digits again.
std::string NewQuestion(PuzzleState& state, QuestionDealer& dealer);

// Puts a question chosen elsewhere, four digits "0"-"9" such as "3719" or a player's "0815",
// into DIGIT in that order, as a new one to solve, and returns it.
std::string PoseQuestion(PuzzleState& state, std::string_view digits);

// The four digits of DIGIT as shown, "6481".
std::string QuestionDigits(const PuzzleState& state);

}  // namespace zunoria
