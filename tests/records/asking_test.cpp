// Questions asked of the store without waiting: answered on the store's own thread, in turn with
// the records, while the asking thread goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "records/records_store.h"
#include "tests/records/store_test_support.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using records::RecordsStore;
using records::StoreReader;
using records_test::At;

// Holds the store's thread inside a question until let go.
class Gate {
 public:
  void Hold(RecordsStore& store) {
    store.Ask([this](StoreReader&) {
      std::unique_lock lock(mutex_);
      held_ = true;
      changed_.notify_all();
      changed_.wait(lock, [&] { return open_; });
    });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return held_; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  bool open_ = false;
};

TEST(AskingTest, AnswersInTurnWithTheRecordsWhileTheAskerGoesOn) {
  settings_test::TempDir dir;
  RecordsStore store(dir / "records.sqlite3");
  Gate gate;
  gate.Hold(store);

  std::mutex mutex;
  std::vector<int> dealt_seen;
  const auto ask_dealt = [&] {
    store.Ask([&](StoreReader& reader) {
      const int dealt = reader.ReadStatistics(At(0)).questions_dealt;
      std::lock_guard lock(mutex);
      dealt_seen.push_back(dealt);
    });
  };
  // All of this is queued while the store's thread is held: none of it waits for it.
  store.DealQuestion({"1234", At(0), "normal", {}, 5});
  ask_dealt();
  store.DealQuestion({"5678", At(1), "normal", {}, 5});
  store.DealQuestion({"1357", At(2), "normal", {}, 0});
  ask_dealt();
  {
    std::lock_guard lock(mutex);
    EXPECT_TRUE(dealt_seen.empty());
  }
  gate.Open();
  store.Flush();
  std::lock_guard lock(mutex);
  EXPECT_EQ(dealt_seen, (std::vector<int>{1, 3}));
}

TEST(AskingTest, AStoreWithNowhereToKeepRecordsAnswersAnEmptyHistory) {
  RecordsStore store({});
  std::promise<std::pair<int, bool>> answer;
  store.DealQuestion({"1234", At(0), "normal", {}, 5});
  store.Ask([&](StoreReader& reader) {
    answer.set_value(
        {reader.ReadStatistics(At(0)).questions_dealt, reader.availability().available()});
  });
  EXPECT_EQ(answer.get_future().get(), std::make_pair(0, false));
}

}  // namespace
}  // namespace zunoria
