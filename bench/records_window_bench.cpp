// What the records cost the game's window: a check's record on the window's thread (the
// recorder's share, the answer's class already known) and a question's, and 成績 and 問題一覧
// opened over a history of 100,000 checks until they are drawn. Runs on Qt's offscreen platform
// unless told otherwise.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <QApplication>

#include "bench/call_times.h"
#include "bench/records_history.h"
#include "game/question.h"
#include "records/records_store.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/map/question_map_window.h"
#include "ui/map/question_tile.h"
#include "ui/recorder.h"

namespace zunoria {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Each call's time on the calling thread, as the window makes it after each check.
void BM_RecorderCheckOnTheWindowThread(benchmark::State& bench) {
  const auto file = zunoria::bench::ScratchPath() / "recorder.sqlite3";
  records::RecordsStore store(file);
  store.Flush();
  Recorder recorder(&store);
  PuzzleState state;
  PoseQuestion(state, "1234");
  recorder.QuestionDealt(state);
  std::vector<double> microseconds;
  microseconds.reserve(static_cast<std::size_t>(bench.max_iterations));
  for (auto _ : bench) {
    const auto begin = SteadyClock::now();
    recorder.Checked("(1+2)*3+4", "正解", true, "class");
    microseconds.push_back(
        std::chrono::duration<double, std::micro>(SteadyClock::now() - begin).count());
  }
  store.Flush();
  if (!store.availability().available()) bench.SkipWithError("the store failed");
  zunoria::bench::CountPercentiles(bench, microseconds);
}
BENCHMARK(BM_RecorderCheckOnTheWindowThread)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

// A question's record works out its number of answers: the slowest of the 126 questions decides.
void BM_RecorderQuestionOnTheWindowThread(benchmark::State& bench) {
  const auto file = zunoria::bench::ScratchPath() / "questions.sqlite3";
  records::RecordsStore store(file);
  store.Flush();
  Recorder recorder(&store);
  std::vector<PuzzleState> questions;
  QuestionDealer dealer(126);
  for (int k = 0; k < 500; ++k) {
    PuzzleState state;
    NewQuestion(state, dealer);
    questions.push_back(state);
  }
  std::vector<double> microseconds;
  std::size_t next = 0;
  for (auto _ : bench) {
    const PuzzleState& state = questions[next++ % questions.size()];
    const auto begin = SteadyClock::now();
    recorder.QuestionDealt(state);
    microseconds.push_back(
        std::chrono::duration<double, std::micro>(SteadyClock::now() - begin).count());
  }
  zunoria::bench::CountPercentiles(bench, microseconds);
}
BENCHMARK(BM_RecorderQuestionOnTheWindowThread)->Iterations(2'000)->Unit(benchmark::kMicrosecond);

// From 成績 chosen in the menu to the window drawn, the store already open as in the game.
void BM_StatisticsWindowOf100kChecks(benchmark::State& bench) {
  records::RecordsStore store(zunoria::bench::History());
  store.Flush();
  for (auto _ : bench) {
    auto* window = OpenStatistics(store, nullptr);
    window->repaint();
    bench.PauseTiming();
    delete window;
    QCoreApplication::processEvents();
    bench.ResumeTiming();
  }
}
BENCHMARK(BM_StatisticsWindowOf100kChecks)->Unit(benchmark::kMillisecond);

// From 問題一覧 chosen in the menu to its tiles drawn with what the records hold, the store
// already open as in the game: the question asked on the store's thread, answered, and every
// tile painted.
void BM_QuestionMapOf100kChecks(benchmark::State& bench) {
  records::RecordsStore store(zunoria::bench::History());
  store.Flush();
  const auto settings = zunoria::bench::ScratchPath() / "map.ini";
  for (auto _ : bench) {
    auto* window = OpenQuestionMap(&store, settings, nullptr);
    while (window->loading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window->repaint();
    for (QuestionTile* tile : window->tiles()) tile->repaint();
    bench.PauseTiming();
    if (window->Totals().solved == 0) bench.SkipWithError("the history solved nothing");
    delete window;
    QCoreApplication::processEvents();
    bench.ResumeTiming();
  }
}
BENCHMARK(BM_QuestionMapOf100kChecks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zunoria

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
