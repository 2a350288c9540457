// How fast the game judges an answer: typical answers, the worst one the token table holds,
// and a pasted megabyte that must be refused.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/puzzle_state.h"

namespace zunoria {
namespace {

PuzzleState Question(const char* digits) {
  PuzzleState state;
  for (int k = 0; k < 4; ++k) state.DIGIT[k] = std::string(1, digits[k]);
  return state;
}

// Answers to 7, 2, 3, 1 of every kind a player types: right, wrong, refused.
const std::vector<std::string> kTypical = {
    "(7-2)*(3-1)", "7+3*(2-1)",  "((7))+3*(2-1)", "2*(7-3+1)", "(7+3)/(2-1)",
    "7-(3-2)*1",   "7+3*2/1",    "3-7*1+2",       "7-3-2-1",   "7/3*2+1",
    "7+3*(2-1)*",  "(1+2)(3+7)", "7+3+()2-1",     "7 2+3+1",   "7+3+2+1+x"};

void BM_CheckAnswerTypical(benchmark::State& bench) {
  PuzzleState state = Question("7231");
  std::size_t next = 0;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(CheckAnswer(state, kTypical[next], false));
    next = next + 1 == kTypical.size() ? 0 : next + 1;
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_CheckAnswerTypical);

// The answer that keeps the evaluator busiest within 100 slots: the deepest nesting that fits,
// with every group a separate pass of the parenthesis resolver.
std::string WorstAnswer() { return std::string(45, '(') + "7+3*(2-1)" + std::string(45, ')'); }

void BM_CheckAnswerWorstFit(benchmark::State& bench) {
  PuzzleState state = Question("7231");
  const std::string answer = WorstAnswer();
  for (auto _ : bench) benchmark::DoNotOptimize(CheckAnswer(state, answer, false));
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_CheckAnswerWorstFit)->Unit(benchmark::kMicrosecond);

void BM_CheckAnswerMegabyte(benchmark::State& bench) {
  PuzzleState state = Question("7231");
  const std::string answer = "7+3*(2-1)" + std::string(1 << 20, '1');
  for (auto _ : bench) benchmark::DoNotOptimize(CheckAnswer(state, answer, false));
}
BENCHMARK(BM_CheckAnswerMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zunoria

namespace zunoria {
namespace {

// A megabyte of blanks around a correct answer: every blank has to go before the answer counts.
void BM_CheckAnswerMegabyteOfBlanks(benchmark::State& bench) {
  PuzzleState state = Question("7231");
  const std::string answer = std::string(1 << 19, ' ') + "7+3*(2-1)" + std::string(1 << 19, ' ');
  for (auto _ : bench) benchmark::DoNotOptimize(CheckAnswer(state, answer, false));
}
BENCHMARK(BM_CheckAnswerMegabyteOfBlanks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zunoria
