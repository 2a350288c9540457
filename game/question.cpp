#include "game/question.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>

#include "game/puzzle_state.h"

namespace zunoria {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

// Uniform in [0, 1): 24 random bits fill a float's mantissa exactly, so 1.0 cannot come out
// (std::generate_canonical<float> can return it, which would deal a "10").
float UniformFloat() { return static_cast<float>(Generator()() >> 8) * (1.0f / 16777216.0f); }

std::string DrawDigit() {
  // The product is taken in double, where it is exact: no rounding can carry it up to 9.
  const int digit = static_cast<int>(std::floor(static_cast<double>(UniformFloat()) * 9.0)) + 1;
  return std::string(1, static_cast<char>('0' + digit));
}

}  // namespace

void ReseedRandom() {
  // Nanoseconds tell apart two questions dealt in the same millisecond; the counter covers a
  // clock too coarse to move between two calls.
  static std::atomic<std::uint64_t> calls{0};
  const auto now = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  const std::uint64_t call = calls.fetch_add(1, std::memory_order_relaxed);
  std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                     static_cast<std::uint32_t>(call)};
  Generator().seed(seed);
}

std::string NewQuestion(PuzzleState& state) {
  ReseedRandom();
  auto& digit = state.DIGIT;
  digit[0] = DrawDigit();
  do digit[1] = DrawDigit();
  while (digit[1] == digit[0]);
  do digit[2] = DrawDigit();
  while (digit[2] == digit[0] || digit[2] == digit[1]);
  do digit[3] = DrawDigit();
  while (digit[3] == digit[0] || digit[3] == digit[1] || digit[3] == digit[2]);
  std::string question;
  for (const std::string& d : digit) question += d;
  return question;
}

}  // namespace zunoria
