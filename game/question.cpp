#include "game/question.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>

#include "game/puzzle_state.h"

namespace zunoria {
namespace {

// Uniform in [0, 1): 24 random bits fill a float's mantissa exactly, so 1.0 cannot come out
// (std::generate_canonical<float> can return it, which would deal a "10").
float UniformFloat(std::mt19937& generator) {
  return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
}

std::string DrawDigit(std::mt19937& generator) {
  // The product is taken in double, where it is exact: no rounding can carry it up to 9.
  const double draw = static_cast<double>(UniformFloat(generator));
  const int digit = static_cast<int>(std::floor(draw * 9.0)) + 1;
  return std::string(1, static_cast<char>('0' + digit));
}

}  // namespace

QuestionDealer::QuestionDealer() : followsClock_(true) { SeedFromClock(); }

QuestionDealer::QuestionDealer(std::uint64_t seed) : followsClock_(false) {
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  generator_.seed(sequence);
}

void QuestionDealer::SeedFromClock() {
  // Nanoseconds tell apart two questions dealt in the same millisecond; the counter covers a
  // clock too coarse to move between two calls.
  static std::atomic<std::uint64_t> calls{0};
  const auto now = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  const std::uint64_t call = calls.fetch_add(1, std::memory_order_relaxed);
  std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                     static_cast<std::uint32_t>(call)};
  generator_.seed(seed);
}

std::mt19937& QuestionDealer::ForNextQuestion() {
  if (followsClock_) SeedFromClock();
  return generator_;
}

std::string NewQuestion(PuzzleState& state, QuestionDealer& dealer) {
  std::mt19937& generator = dealer.ForNextQuestion();
  auto& digit = state.DIGIT;
  digit[0] = DrawDigit(generator);
  do digit[1] = DrawDigit(generator);
  while (digit[1] == digit[0]);
  do digit[2] = DrawDigit(generator);
  while (digit[2] == digit[0] || digit[2] == digit[1]);
  do digit[3] = DrawDigit(generator);
  while (digit[3] == digit[0] || digit[3] == digit[1] || digit[3] == digit[2]);
  state.SOLVED = false;
  std::string question;
  for (const std::string& d : digit) question += d;
  return question;
}

std::string PoseQuestion(PuzzleState& state, std::string_view digits) {
  for (std::size_t k = 0; k < kDigitCount; ++k) state.DIGIT[k] = std::string(1, digits[k]);
  state.SOLVED = false;
  return std::string(digits.substr(0, kDigitCount));
}

std::string QuestionDigits(const PuzzleState& state) {
  std::string digits;
  for (const std::string& digit : state.DIGIT) digits += digit;
  return digits;
}

}  // namespace zunoria
