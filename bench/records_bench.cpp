// What the records cost: the calling thread's share of one check's record (the game's window
// calls it on its own thread), and the statistics window's queries over a history of 100,000
// checks, with the file already open and opened cold.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "records/records_store.h"

namespace zunoria {
namespace {

using records::RecordsStore;
using records::TimePoint;
using SteadyClock = std::chrono::steady_clock;

constexpr int kHistoryChecks = 100'000;

// A scratch folder for the benchmark's files, removed at exit.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zunoria-records-bench-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

ScratchFolder& Scratch() {
  static ScratchFolder folder;
  return folder;
}

// A year of play through the store's own recording path: time attacks of a dozen questions and
// questions of normal play, each with a wrong check or two before the right one, hint steps and
// 解答例 on some. Returns the number of checks, which reaches kHistoryChecks.
int PlayAYear(RecordsStore& store) {
  std::mt19937 random(27);
  const TimePoint start = records::Clock::now() - std::chrono::hours(24 * 365);
  auto at = [&](double seconds) {
    return start + std::chrono::duration_cast<records::Clock::duration>(
                       std::chrono::duration<double>(seconds));
  };
  double t = 0;
  int checks = 0;
  auto play = [&](records::AttackHandle attack) {
    std::string digits = "123456789";
    std::shuffle(digits.begin(), digits.end(), random);
    digits.resize(4);
    const int answer_count = 1 + static_cast<int>(random() % 12);
    const auto question = store.DealQuestion(
        {digits, at(t), std::string(attack ? records::mode::kTimeAttack : records::mode::kNormal),
         attack, answer_count});
    const double solve = 2 + static_cast<double>(random() % 400) / 10;
    if (!attack && random() % 4 == 0) store.RecordHintStep(question, 1, at(t + solve / 2));
    if (!attack && random() % 10 == 0) store.RecordExampleOpened(question, at(t + solve / 2));
    for (int wrong = static_cast<int>(random() % 3); wrong > 0; --wrong, ++checks) {
      store.RecordCheck({question, at(t + solve / 3), "1+2*3-4", "不正解:3", false, solve / 3, ""});
    }
    const int answer_class = static_cast<int>(random() % static_cast<unsigned>(answer_count));
    store.RecordCheck({question, at(t + solve), "(1+2)*3+4", "正解", true, solve,
                       "class-" + std::to_string(answer_class)});
    ++checks;
    t += solve + 1;
  };
  while (checks < kHistoryChecks) {
    if (random() % 3 == 0) {
      const auto attack = store.StartAttack(at(t));
      const double started = t;
      int count = 0;
      while (t - started < 60) {
        play(attack);
        ++count;
      }
      store.FinishAttack(attack, count, at(started + 60));
    } else {
      for (int i = 0; i < 20; ++i) play({});
    }
    t += 3600;
  }
  store.Flush();
  return checks;
}

const std::filesystem::path& History() {
  static const std::filesystem::path file = [] {
    const auto path = Scratch().path() / "history.sqlite3";
    RecordsStore store(path);
    PlayAYear(store);
    return path;
  }();
  return file;
}

// The window's thread records checks while the store's thread writes them; the figures are
// the time each call took on the calling thread.
void BM_RecordCheckOnTheCallingThread(benchmark::State& bench) {
  const auto file = Scratch().path() / "calls.sqlite3";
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
  std::sort(microseconds.begin(), microseconds.end());
  auto percentile = [&](double p) {
    return microseconds[static_cast<std::size_t>(p * static_cast<double>(microseconds.size() - 1))];
  };
  bench.counters["p50_us"] = percentile(0.50);
  bench.counters["p99_us"] = percentile(0.99);
  bench.counters["max_us"] = microseconds.back();
}
BENCHMARK(BM_RecordCheckOnTheCallingThread)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

// (The figures of the other benchmarks go in labels: a CSV report takes the same counters from
// every benchmark.)

void BM_GenerateHistory(benchmark::State& bench) {
  for (auto _ : bench) {
    const auto file = Scratch().path() / "generated.sqlite3";
    RecordsStore store(file);
    benchmark::DoNotOptimize(PlayAYear(store));
    bench.PauseTiming();
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    bench.ResumeTiming();
  }
  bench.SetLabel(std::to_string(kHistoryChecks) + " checks");
}
BENCHMARK(BM_GenerateHistory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The statistics window opening with the store already open, as it is while the game runs.
void BM_StatisticsOf100kChecks(benchmark::State& bench) {
  RecordsStore store(History());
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
    RecordsStore store(History());
    benchmark::DoNotOptimize(store.ReadStatistics(records::Clock::now()));
  }
}
BENCHMARK(BM_ColdOpenAndStatisticsOf100kChecks)->Unit(benchmark::kMillisecond);

void BM_ReviewAndFoundAnswersIn100kChecks(benchmark::State& bench) {
  RecordsStore store(History());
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
  RecordsStore store(History());
  for (auto _ : bench) {
    if (!store.ExportChecksCsv(out)) bench.SkipWithError("export failed");
  }
}
BENCHMARK(BM_ExportOf100kChecks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zunoria

BENCHMARK_MAIN();
