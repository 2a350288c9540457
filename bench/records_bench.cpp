// What the records cost: the calling thread's share of one check's record (the game's window
// calls it on its own thread), and the statistics window's queries over a history of 100,000
// checks, with the file already open and opened cold.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "bench/call_times.h"
#include "bench/records_history.h"
#include "records/clean_close.h"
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

// --- Large histories: 1 M and 10 M checks (ZUNORIA_BENCH_LARGE=1; minutes, and 2 GB of disk).

double ProcessCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double Rss() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

using zunoria::bench::LargeHistory;

void BM_WriteLargeHistory(benchmark::State& bench) {
  double seconds = 0;
  for (auto _ : bench) LargeHistory(bench.range(0), &seconds);
  bench.counters["write_s"] = seconds;
  bench.counters["MB"] =
      static_cast<double>(std::filesystem::file_size(LargeHistory(bench.range(0)))) / 1e6;
}

// The store's opening, from the constructor to its first record written: CPU of the whole
// process (the store's thread does the work). After a clean close, and after a run that did not
// close (the note removed: every page read).
void BM_OpeningCpu(benchmark::State& bench) {
  const auto& file = LargeHistory(bench.range(0));
  const bool unclean = bench.range(1) != 0;
  double cpu = 0;
  for (auto _ : bench) {
    if (unclean) std::filesystem::remove(records::CleanCloseNoteOf(file));
    const double before = ProcessCpuSeconds();
    {
      RecordsStore store(file);
      store.Flush();
      if (!store.availability().available()) bench.SkipWithError("the store failed");
      cpu = ProcessCpuSeconds() - before;
    }
  }
  bench.counters["cpu_ms"] = cpu * 1000;
}

// 成績's question and today's five's, as the store's thread answers them, on a store just opened
// and on one already open.
void BM_StatisticsLarge(benchmark::State& bench) {
  RecordsStore store(LargeHistory(bench.range(0)));
  store.Flush();
  records::Statistics statistics;
  for (auto _ : bench) statistics = store.ReadStatistics(records::Clock::now());
  bench.counters["questions"] = statistics.questions_dealt;
  bench.counters["solved"] = statistics.questions_solved;
}

void BM_TodaysFiveAfterAColdStart(benchmark::State& bench) {
  std::size_t days = 0;
  for (auto _ : bench) {
    RecordsStore store(LargeHistory(bench.range(0)));
    days = store.SolvedByDay(records::mode::kDailyFive).size();
  }
  bench.counters["days"] = static_cast<double>(days);
}

// Resident memory after 100,000 questions (and their checks) recorded on top of the history.
void BM_RssAfter100kQuestions(benchmark::State& bench) {
  const auto& file = LargeHistory(bench.range(0));
  for (auto _ : bench) {
    RecordsStore store(file);
    store.Flush();
    const double before = Rss();
    for (int i = 0; i < 100'000; ++i) {
      const auto question = store.DealQuestion({"1234", records::Clock::now(), "normal", {}, 5});
      store.RecordCheck({question, records::Clock::now(), "(1+2)*3+4", "正解", true, 12.5, "A"});
      if (i % 1000 == 999) store.Flush();  // as a player's pace lets the queue drain
    }
    store.Flush();
    bench.counters["rss_MB"] = Rss() / 1e6;
    bench.counters["grew_MB"] = (Rss() - before) / 1e6;
  }
}

// What a window's thread spends on the store while 成績, the review, 解答例, today's five and the
// best count are asked over and over and checks are recorded: each call's time on the asking
// thread, the slowest reported. The store's thread answers meanwhile.
void BM_LongestWaitOnTheAskingThread(benchmark::State& bench) {
  RecordsStore store(LargeHistory(bench.range(0)));
  std::vector<double> microseconds;
  std::atomic<int> answered{0};
  int asked = 0;
  for (auto _ : bench) {
    const auto question = store.DealQuestion({"1234", records::Clock::now(), "normal", {}, 5});
    const auto timed = [&](auto call) {
      const auto begin = SteadyClock::now();
      call();
      microseconds.push_back(
          std::chrono::duration<double, std::micro>(SteadyClock::now() - begin).count());
    };
    for (int round = 0; round < 3; ++round) {
      timed([&] {
        store.Ask([&](records::StoreReader& r) {
          benchmark::DoNotOptimize(r.ReadStatistics(records::Clock::now()));
          benchmark::DoNotOptimize(r.Attacks());
          ++answered;
        });
      });
      timed([&] {
        store.Ask([&](records::StoreReader& r) {
          benchmark::DoNotOptimize(r.SolvedByDay(records::mode::kDailyFive));
          ++answered;
        });
      });
      timed([&] {
        store.Ask([&](records::StoreReader& r) {
          benchmark::DoNotOptimize(r.FoundAnswers("1234"));
          benchmark::DoNotOptimize(r.BestAttackCount());
          ++answered;
        });
      });
      timed([&] {
        store.RecordCheck({question, records::Clock::now(), "1+2", "不正解:3", false, 1.0, ""});
      });
      asked += 3;
    }
  }
  store.Flush();
  if (answered != asked) bench.SkipWithError("unanswered questions");
  bench.counters["longest_us"] = *std::max_element(microseconds.begin(), microseconds.end());
  zunoria::bench::CountPercentiles(bench, microseconds);
}

}  // namespace
}  // namespace zunoria

int main(int argc, char** argv) {
  using namespace zunoria;
  if (const char* large = std::getenv("ZUNORIA_BENCH_LARGE"); large && *large == '1') {
    for (const std::int64_t checks : {1'000'000, 10'000'000}) {
      benchmark::RegisterBenchmark("BM_WriteLargeHistory", BM_WriteLargeHistory)
          ->Arg(checks)
          ->Iterations(1)
          ->Unit(benchmark::kSecond);
      benchmark::RegisterBenchmark("BM_OpeningCpu", BM_OpeningCpu)
          ->Args({checks, 0})
          ->Args({checks, 1})
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark("BM_StatisticsLarge", BM_StatisticsLarge)
          ->Arg(checks)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark("BM_TodaysFiveAfterAColdStart", BM_TodaysFiveAfterAColdStart)
          ->Arg(checks)
          ->Iterations(3)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark("BM_RssAfter100kQuestions", BM_RssAfter100kQuestions)
          ->Arg(checks)
          ->Iterations(1)
          ->Unit(benchmark::kSecond);
      benchmark::RegisterBenchmark("BM_LongestWaitOnTheAskingThread",
                                   BM_LongestWaitOnTheAskingThread)
          ->Arg(checks)
          ->Iterations(50)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
