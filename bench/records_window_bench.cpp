// What the records cost the game's window: a check's record on the window's thread (the
// recorder's share, the answer's class already known) and a question's, 成績 and 問題一覧 opened
// over a history of 100,000 checks until they are drawn, and the longest the window's event loop
// stands still while 成績, a review, today's five, 解答例 and the export are used (over 1 M and 10
// M checks too with ZUNORIA_BENCH_LARGE=1). Runs on Qt's offscreen platform unless told otherwise.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <algorithm>
#include <chrono>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include "bench/call_times.h"
#include "bench/records_history.h"
#include "game/question.h"
#include "records/records_store.h"
#include "ui/dialogs/example_answer.h"
#include "ui/play/daily_five_play.h"
#include "ui/records/game_records.h"
#include "ui/records/question_map_window.h"
#include "ui/records/question_tile.h"
#include "ui/records/recorder.h"
#include "ui/records/review_window.h"
#include "ui/records/statistics_window.h"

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

// From 成績 chosen in the menu to the window drawn with every page filled, the store already
// open as in the game.
void BM_StatisticsWindowOf100kChecks(benchmark::State& bench) {
  records::RecordsStore store(zunoria::bench::History());
  store.Flush();
  for (auto _ : bench) {
    auto* window = OpenStatistics(store, nullptr);
    // Its pages come from the store's thread and go in over several turns of the event loop.
    while (window->loading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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

// The longest stretch the event loop of this thread went without turning: a timer asks to run
// every millisecond, and the widest gap between two of its runs is the longest anything held
// the loop (give or take that millisecond).
class LoopProbe {
 public:
  LoopProbe() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    clock_.start();
    timer_.start();
    Restart();
  }
  // The longest gap since the last call, in milliseconds.
  double Restart() {
    Tick();
    const double longest = static_cast<double>(longest_) / 1e6;
    longest_ = 0;
    return longest;
  }

 private:
  void Tick() {
    const qint64 now = clock_.nsecsElapsed();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
  }
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
};

// Turns the event loop until done() or the patience runs out; false then.
bool TurnUntil(const std::function<bool()>& done, std::chrono::seconds patience) {
  const auto until = SteadyClock::now() + patience;
  while (!done()) {
    if (SteadyClock::now() > until) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

void TurnFor(std::chrono::milliseconds span) {
  const auto until = SteadyClock::now() + span;
  TurnUntil([&] { return SteadyClock::now() > until; }, std::chrono::seconds(60));
}

// A player's round with the records of a long history, the store opened as the game opens it:
// 成績 opened and each of its pages looked at, an attack reviewed from it, today's five played
// through to its result, 解答例 opened, and the whole history exported. Each counter is the
// longest the window's event loop stood still meanwhile, in milliseconds. The first row in a
// process also loads the charts module, as the first 成績 of a run does.
void BM_LongestWindowWait(benchmark::State& bench) {
  const std::int64_t checks = bench.range(0);
  const std::filesystem::path file = checks == zunoria::bench::kHistoryChecks
                                         ? zunoria::bench::History()
                                         : zunoria::bench::LargeHistory(checks);
  const auto export_file = zunoria::bench::ScratchPath() / "window-export.csv";
  for (auto _ : bench) {
    QWidget main;
    GameRecords records(main, file);
    records.store().Flush();  // opened, as it is by the time the player opens 成績
    LoopProbe probe;
    const auto patience = std::chrono::seconds(600);

    StatisticsWindow* window = OpenStatistics(records.store(), nullptr);
    bool ok = TurnUntil([&] { return !window->loading(); }, patience);
    for (int page = 0; ok && page < window->tabs()->count(); ++page) {
      window->tabs()->setCurrentIndex(page);
      TurnFor(std::chrono::milliseconds(100));
    }
    bench.counters["statistics_ms"] = probe.Restart();

    ReviewWindow* review = nullptr;
    QObject::connect(window, &StatisticsWindow::reviewOpened,
                     [&](ReviewWindow* opened) { review = opened; });
    window->tabs()->setCurrentIndex(3);
    window->everyAttack()->setCurrentCell(window->everyAttack()->rowCount() - 1, 0);
    window->ReviewAttack(window->everyAttack());
    ok = ok && TurnUntil([&] { return review != nullptr; }, patience);
    TurnFor(std::chrono::milliseconds(100));
    if (review) review->close();
    bench.counters["review_ms"] = probe.Restart();

    QLabel label;
    DailyFivePlay daily(
        label, [&] { return &records.store(); }, nullptr);
    bool prepared = false;
    bool finished = false;
    QObject::connect(&daily, &DailyFivePlay::finished, [&] { finished = true; });
    daily.Prepare([&] { prepared = true; });
    ok = ok && TurnUntil([&] { return prepared; }, patience);
    daily.Begin();
    for (int k = 0; k < 5; ++k) {
      daily.Checked(true);
      daily.Advance();
    }
    ok = ok && TurnUntil([&] { return finished; }, patience);
    bench.counters["todays_five_ms"] = probe.Restart();

    PuzzleState state;
    PoseQuestion(state, "1234");
    QMessageBox* box = OpenExampleAnswer(&main, state, {});
    bool found = false;
    records.LoadFound(state, *box, [&](const std::vector<records::FoundAnswer>&) { found = true; });
    ok = ok && TurnUntil([&] { return found; }, patience);
    TurnFor(std::chrono::milliseconds(100));
    box->close();
    bench.counters["example_ms"] = probe.Restart();

    bool exported = false;
    QObject::connect(window, &StatisticsWindow::exportFinished, [&](bool written) {
      exported = written;
      ok = ok && written;
    });
    window->ExportTo(QString::fromStdString(export_file.string()));
    ok = ok && TurnUntil([&] { return exported || !ok; }, patience);
    bench.counters["export_ms"] = probe.Restart();

    window->close();
    TurnFor(std::chrono::milliseconds(50));
    if (!ok) bench.SkipWithError("a window did not get its answer");
  }
  std::filesystem::remove(export_file);
}
BENCHMARK(BM_LongestWindowWait)
    ->Arg(zunoria::bench::kHistoryChecks)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zunoria

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  if (const char* large = std::getenv("ZUNORIA_BENCH_LARGE"); large && *large == '1') {
    for (const std::int64_t checks : {1'000'000, 10'000'000}) {
      benchmark::RegisterBenchmark("BM_LongestWindowWait", zunoria::BM_LongestWindowWait)
          ->Arg(checks)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
