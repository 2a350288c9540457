// Copies of the game recording into one file at once, and a copy killed while it records.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <random>
#include <thread>

#include "records/records_store.h"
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
