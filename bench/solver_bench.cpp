// How long the answer search and the hints take, over every question the game can deal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "game/hint.h"
#include "game/solver.h"

namespace zunoria {
namespace {

std::vector<PuzzleState> AllQuestions() {
  std::vector<PuzzleState> questions;
  for (char a = '1'; a <= '9'; ++a)
    for (char b = a + 1; b <= '9'; ++b)
      for (char c = b + 1; c <= '9'; ++c)
        for (char d = c + 1; d <= '9'; ++d) {
          PuzzleState state;
          state.DIGIT = {std::string(1, a), std::string(1, b), std::string(1, c),
                         std::string(1, d)};
          questions.push_back(state);
        }
  return questions;
}

void BM_FindAnswers(benchmark::State& bench) {
  const std::vector<PuzzleState> questions = AllQuestions();
  std::size_t next = 0;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(FindAnswers(questions[next]));
    next = (next + 1) % questions.size();
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_FindAnswers)->Unit(benchmark::kMicrosecond);

// The question that takes longest, picked by timing each one, best of five runs, so a slow
// question is not hidden among quick ones.
const PuzzleState& SlowestQuestion() {
  static const PuzzleState slowest = [] {
    using Clock = std::chrono::steady_clock;
    Clock::duration longest{};
    PuzzleState worst;
    for (const PuzzleState& question : AllQuestions()) {
      Clock::duration best = Clock::duration::max();
      for (int run = 0; run < 5; ++run) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(FindAnswers(question));
        best = std::min(best, Clock::now() - start);
      }
      if (best > longest) {
        longest = best;
        worst = question;
      }
    }
    return worst;
  }();
  return slowest;
}

std::string Digits(const PuzzleState& question) {
  std::string digits;
  for (const std::string& digit : question.DIGIT) digits += digit;
  return digits;
}

void BM_FindAnswersSlowest(benchmark::State& bench) {
  const PuzzleState& worst = SlowestQuestion();
  for (auto _ : bench) benchmark::DoNotOptimize(FindAnswers(worst));
  bench.SetLabel(Digits(worst));
  bench.counters["answers"] = static_cast<double>(FindAnswers(worst).size());
}
BENCHMARK(BM_FindAnswersSlowest)->Unit(benchmark::kMicrosecond);

// The whole hint ladder for the same question, worked out on its first rung: it must cost
// little more than the answers themselves.
void BM_HintSlowest(benchmark::State& bench) {
  const PuzzleState& worst = SlowestQuestion();
  for (auto _ : bench) benchmark::DoNotOptimize(HintLadder(worst));
  bench.SetLabel(Digits(worst));
}
BENCHMARK(BM_HintSlowest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zunoria
