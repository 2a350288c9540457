// What the records cost: the calling thread's share of one check's record (the game's window
// calls it on its own thread), and the statistics window's queries over a history of 100,000
// checks, with the file already open and opened cold.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "bench/call_times.h"
#include "bench/records_history.h"
#include "records/records_store.h"

namespace zunoria {
namespace {

using records::RecordsStore;
using SteadyClock = std::chrono::steady_clock;

// The window's thread records checks while the store's thread writes them; the figures are
// the time each call took on the calling thread.
void BM_RecordCheckOnTheCallingThread(benchmark::State& bench) {
  const auto file = zunoria::bench::ScratchPath() / "calls.sqlite3";
  std::filesystem::remove(file);
  RecordsStore store(file);
  store.Flush();
  auto question = store.DealQuestion({"1234", records::Clock::now(), "normal", {}, 5});
  std::vector<double> microseconds;
  microseconds.reserve(static_cast<std::size_t>(bench.max_iterations));
  int n = 0;
  for (auto _ : bench) {
    const auto begin = SteadyClock::now();
    if (++n % 4 == 0) {
      question = store.DealQuestion({"1234", records::Clock::now(), "normal", {}, 5});
    }
    store.RecordCheck({question, records::Clock::now(), "(1+2)*3+4", "正解", true, 12.5, "A"});
    microseconds.push_back(
        std::chrono::duration<double, std::micro>(SteadyClock::now() - begin).count());
  }
  store.Flush();
  if (!store.availability().available()) bench.SkipWithError("the store failed");
  zunoria::bench::CountPercentiles(bench, microseconds);
}
BENCHMARK(BM_RecordCheckOnTheCallingThread)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

// (The figures of the other benchmarks go in labels: a CSV report takes the same counters from
// every benchmark.)

void BM_GenerateHistory(benchmark::State& bench) {
  for (auto _ : bench) {
    const auto file = zunoria::bench::ScratchPath() / "generated.sqlite3";
    RecordsStore store(file);
    benchmark::DoNotOptimize(zunoria::bench::PlayAYear(store));
    bench.PauseTiming();
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    bench.ResumeTiming();
  }
  bench.SetLabel(std::to_string(zunoria::bench::kHistoryChecks) + " checks");
}
BENCHMARK(BM_GenerateHistory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The statistics window opening with the store already open, as it is while the game runs.
void BM_StatisticsOf100kChecks(benchmark::State& bench) {
  RecordsStore store(zunoria::bench::History());
  store.Flush();
  records::Statistics statistics;
  for (auto _ : bench) {
    statistics = store.ReadStatistics(records::Clock::now());
    benchmark::DoNotOptimize(statistics);
  }
  if (statistics.questions_solved == 0) bench.SkipWithError("no history");
  bench.SetLabel(std::to_string(statistics.questions_dealt) + " questions, " +
                 std::to_string(statistics.attacks_finished) + " attacks");
}
BENCHMARK(BM_StatisticsOf100kChecks)->Unit(benchmark::kMillisecond);

// The same from a store just opened: the check of the file, the schema and the first query.
void BM_ColdOpenAndStatisticsOf100kChecks(benchmark::State& bench) {
  for (auto _ : bench) {
    RecordsStore store(zunoria::bench::History());
    benchmark::DoNotOptimize(store.ReadStatistics(records::Clock::now()));
  }
}
BENCHMARK(BM_ColdOpenAndStatisticsOf100kChecks)->Unit(benchmark::kMillisecond);

void BM_ReviewAndFoundAnswersIn100kChecks(benchmark::State& bench) {
  RecordsStore store(zunoria::bench::History());
  const auto top = store.ReadStatistics(records::Clock::now()).top_attacks;
  if (top.empty()) bench.SkipWithError("no attack");
  for (auto _ : bench) {
    for (const auto& attack : top) benchmark::DoNotOptimize(store.Review(attack.id));
    benchmark::DoNotOptimize(store.FoundAnswers("1234"));
  }
}
BENCHMARK(BM_ReviewAndFoundAnswersIn100kChecks)->Unit(benchmark::kMillisecond);

// Export of the whole history, into a stream that keeps nothing.
void BM_ExportOf100kChecks(benchmark::State& bench) {
  struct Discard : std::streambuf {
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  } discard;
  std::ostream out(&discard);
  RecordsStore store(zunoria::bench::History());
  for (auto _ : bench) {
    if (!store.ExportChecksCsv(out)) bench.SkipWithError("export failed");
  }
}
BENCHMARK(BM_ExportOf100kChecks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zunoria

BENCHMARK_MAIN();
