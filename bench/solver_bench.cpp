// How long the example-answer search takes, over every question the game can deal.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

// The question with the most answers is the slowest to sort out.
void BM_FindAnswersSlowest(benchmark::State& bench) {
  double slowest = 0;
  PuzzleState worst;
  for (const PuzzleState& question : AllQuestions()) {
    const double answers = static_cast<double>(FindAnswers(question).size());
    if (answers > slowest) {
      slowest = answers;
      worst = question;
    }
  }
  for (auto _ : bench) benchmark::DoNotOptimize(FindAnswers(worst));
  bench.counters["answers"] = slowest;
}
BENCHMARK(BM_FindAnswersSlowest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zunoria
