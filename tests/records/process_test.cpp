// Copies of the game recording into one file at once, and a copy killed while it records.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "records/records_store.h"
#include "tests/records/damaged_file.h"
#include "tests/records/store_test_support.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using records::RecordsStore;
using records_test::At;
using records_test::ChildProcess;
using records_test::RawFile;
using records_test::RecordChecks;

// Records `checks` checks tagged with `tag`, writing every ten so that the copies take turns;
// exits with 2 when the store did not keep them.
void RecordAsACopy(const std::filesystem::path& file, const std::string& tag, int checks) {
  RecordsStore store(file);
  const auto question = store.DealQuestion({"1234", At(0), "normal", {}, 5});
  for (int i = 0; i < checks; ++i) {
    store.RecordCheck({question, At(i), tag, "不正解:1", false, 1.0, ""});
    if (i % 10 == 9) store.Flush();
  }
  store.Flush();
  if (!store.availability().available()) {
    std::fprintf(stderr, "%s: %s\n", tag.c_str(), store.availability().detail.c_str());
    ::_exit(2);
  }
}

TEST(TwoCopiesTest, RecordingAtOnceLoseNothing) {
  settings_test::TempDir dir;
  const auto file = dir / "records.sqlite3";
  // Both start on a file that does not exist yet, so they also make it at the same time.
  std::vector<std::unique_ptr<ChildProcess>> copies;
  for (const char* tag : {"first", "second"}) {
    copies.push_back(std::make_unique<ChildProcess>([&, tag](const auto& ready) {
      ready();
      RecordAsACopy(file, tag, 1000);
    }));
  }
  for (auto& copy : copies) EXPECT_EQ(copy->Wait(), 0);
  RawFile raw(file);
  EXPECT_EQ(raw.Integer("SELECT COUNT(*) FROM checks WHERE answer = 'first'"), 1000);
  EXPECT_EQ(raw.Integer("SELECT COUNT(*) FROM checks WHERE answer = 'second'"), 1000);
  EXPECT_EQ(raw.Integer("SELECT COUNT(*) FROM questions"), 2);
  // Each copy's checks belong to its own question.
  EXPECT_EQ(raw.Integer("SELECT COUNT(DISTINCT question_id || answer) FROM checks"), 2);
  EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
}

// The large damaged file, whose damage the check finds after reading it whole, which takes the
// first copy well past the second's start: the second opens the damaged file too, and finds it
// damaged after the first has made a fresh one. The suite makes it once for all these tests and
// names it in ZUNORIA_DAMAGED_RECORDS; run by hand, a test makes its own in `dir`.
std::filesystem::path LargeDamagedFile(const std::filesystem::path& dir) {
  if (const char* shared = std::getenv("ZUNORIA_DAMAGED_RECORDS")) {
    if (!std::filesystem::exists(shared)) throw std::runtime_error(std::string("no ") + shared);
    return shared;
  }
  return records_test::MakeLargeDamagedFile(dir / "damaged.sqlite3");
}

// Each start-up gap is tried twenty times, in two tests of ten runs that run side by side.
constexpr int kRunsPerTest = 10;

class DamagedFileTwoCopiesTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(DamagedFileTwoCopiesTest, KeepEveryCheckInTheLiveFile) {
  const std::chrono::milliseconds apart(std::get<0>(GetParam()));
  settings_test::TempDir dir;
  const auto damaged = LargeDamagedFile(dir.path());
  const auto file = dir / "records.sqlite3";
  for (int run = 0; run < kRunsPerTest; ++run) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      if (entry.path() != damaged) std::filesystem::remove(entry.path());
    }
    std::filesystem::copy_file(damaged, file);
    std::vector<std::unique_ptr<ChildProcess>> copies;
    for (const char* tag : {"first", "second"}) {
      if (!copies.empty()) std::this_thread::sleep_for(apart);
      copies.push_back(std::make_unique<ChildProcess>([&, tag](const auto& ready) {
        ready();
        RecordAsACopy(file, tag, 200);
      }));
    }
    for (auto& copy : copies) ASSERT_EQ(copy->Wait(), 0) << "run " << run;
    RawFile raw(file);
    ASSERT_EQ(raw.Integer("SELECT COUNT(*) FROM checks WHERE answer = 'first'"), 200)
        << "run " << run;
    ASSERT_EQ(raw.Integer("SELECT COUNT(*) FROM checks WHERE answer = 'second'"), 200)
        << "run " << run;
    ASSERT_EQ(raw.Text("PRAGMA integrity_check"), "ok") << "run " << run;
  }
}

// Started at once, while the first is still checking the file, and after it has made a fresh
// one.
INSTANTIATE_TEST_SUITE_P(StartedApart, DamagedFileTwoCopiesTest,
                         ::testing::Combine(::testing::Values(0, 10, 20, 100),
                                            ::testing::Values(1, 2)),
                         [](const auto& info) {
                           const int ten = std::get<1>(info.param);
                           return std::to_string(std::get<0>(info.param)) + "ms_runs" +
                                  std::to_string(ten * 10 - 9) + "to" + std::to_string(ten * 10);
                         });

TEST(KilledCopyTest, LeavesAWholeFileThatKeepsRecording) {
  settings_test::TempDir dir;
  const auto file = dir / "records.sqlite3";
  std::mt19937 random(27);
  std::int64_t kept = 0;
  for (int round = 0; round < 6; ++round) {
    ChildProcess copy([&](const auto& ready) {
      RecordsStore store(file);
      for (int n = 0;; ++n) {
        RecordChecks(store, 20, "round" + std::to_string(round));
        store.Flush();
        if (n == 0) ready();
      }
    });
    ASSERT_TRUE(copy.ready());
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(1, 60)(random)));
    copy.Kill();
    RawFile raw(file);
    ASSERT_EQ(raw.Text("PRAGMA integrity_check"), "ok") << "round " << round;
    const std::int64_t now = raw.Integer("SELECT COUNT(*) FROM checks");
    EXPECT_GE(now, kept + 20) << "round " << round << " lost what it had written";
    kept = now;
  }
  RecordsStore store(file);
  RecordChecks(store, 5, "after");
  store.Flush();
  EXPECT_TRUE(store.availability().available()) << store.availability().detail;
  EXPECT_EQ(store.ReadStatistics(At(0)).questions_dealt,
            RawFile(file).Integer("SELECT COUNT(*) FROM questions"));
}

}  // namespace
}  // namespace zunoria
