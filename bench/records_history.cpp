#include "bench/records_history.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

namespace zunoria::bench {
namespace {

using records::RecordsStore;
using records::TimePoint;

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

}  // namespace

const std::filesystem::path& ScratchPath() {
  static ScratchFolder folder;
  return folder.path();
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
    const auto path = ScratchPath() / "history.sqlite3";
    RecordsStore store(path);
    PlayAYear(store);
    return path;
  }();
  return file;
}

}  // namespace zunoria::bench
