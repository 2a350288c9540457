/*
 * Builds the record databases the benchmarks read, filled with made-up play from a random
 * generator with a fixed seed. One path plays through a RecordsStore, as the game does; the other
 * hands rows straight to a RecordWriter inside a single transaction, for histories of a size the
 * caller picks. Both step a simulated clock in seconds from a start in the past, so questions,
 * checks and attacks carry plausible times. Finished files are remembered in function statics, so
 * each is made at most once per process, on first request. They live in a scratch folder that goes
 * at exit, unless an environment variable names a folder to keep the large ones in.
 */
#include "bench/records_history.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <utility>

#include "records/clean_close.h"
#include "records/record_writer.h"
#include "records/store_opening.h"

namespace zunoria::bench {
namespace {

using records::RecordsStore;
using records::TimePoint;

// A scratch folder for the benchmark's files, removed at exit.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string; path_ is set
    // only if the folder was made.
    std::string pattern = std::filesystem::temp_directory_path() / "zunoria-records-bench-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    // The error_code overload reports a failed removal without throwing, which matters in a
    // destructor that runs at exit.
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
  // With the seed fixed, the order of the draws decides the whole history: one more or one fewer
  // call to random() changes everything generated after it.
  std::mt19937 random(27);
  const TimePoint start = records::Clock::now() - std::chrono::hours(24 * 365);
  auto at = [&](double seconds) {
    return start + std::chrono::duration_cast<records::Clock::duration>(
                       std::chrono::duration<double>(seconds));
  };
  double t = 0;
  int checks = 0;
  // Plays one question from t and moves t past it. An empty attack handle means normal play, the
  // only kind that gets hint steps and opened examples.
  auto play = [&](records::AttackHandle attack) {
    std::string digits = "123456789";
    std::shuffle(digits.begin(), digits.end(), random);
    digits.resize(4);
    const int answer_count = 1 + static_cast<int>(random() % 12);
    const auto question = store.DealQuestion(
        {digits, at(t), std::string(attack ? records::mode::kTimeAttack : records::mode::kNormal),
         attack, answer_count});
    // Between 2.0 and 41.9 seconds, in tenths: a draw of 125 gives 2 + 12.5 = 14.5.
    const double solve = 2 + static_cast<double>(random() % 400) / 10;
    if (!attack && random() % 4 == 0) store.RecordHintStep(question, 1, at(t + solve / 2));
    if (!attack && random() % 10 == 0) store.RecordExampleOpened(question, at(t + solve / 2));
    for (int wrong = static_cast<int>(random() % 3); wrong > 0; --wrong, ++checks) {
      store.RecordCheck({question, at(t + solve / 3), "1+2*3-4", "不正解:3", false, solve / 3, ""});
    }
    // Stays below answer_count, so a question with 5 answers gets class-0 to class-4.
    const int answer_class = static_cast<int>(random() % static_cast<unsigned>(answer_count));
    store.RecordCheck({question, at(t + solve), "(1+2)*3+4", "正解", true, solve,
                       "class-" + std::to_string(answer_class)});
    ++checks;
    t += solve + 1;
  };
  // Tested only between whole attacks or runs of 20 questions, so the total can end somewhat above
  // kHistoryChecks.
  while (checks < kHistoryChecks) {
    if (random() % 3 == 0) {
      const auto attack = store.StartAttack(at(t));
      const double started = t;
      int count = 0;
      // A question counts if it starts within the 60 seconds. Each one moves t by 3 to 42.9
      // seconds, so an attack holds 2 to 20 questions.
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

double WriteLargeHistory(const std::filesystem::path& file, std::int64_t checks) {
  const auto begun = std::chrono::steady_clock::now();
  {
    records::OpenedStore opened = records::OpenStore(
        file, {std::chrono::milliseconds(5000), 0, [] { return records::Clock::now(); }, true});
    if (!opened.database) return -1;
    records::Database& database = *opened.database;
    records::RecordWriter writer(database);
    records::WriteTransaction transaction(database);
    std::mt19937 random(27);
    const TimePoint start = records::Clock::now() - std::chrono::hours(24 * 365 * 3);
    auto at = [&](double seconds) {
      return start + std::chrono::duration_cast<records::Clock::duration>(
                         std::chrono::duration<double>(seconds));
    };
    // Questions and attacks draw their handles from this one counter, so no number is used twice
    // in the file.
    std::uint64_t handle = 1;
    double t = 0;
    std::int64_t made = 0;
    auto play = [&](records::AttackHandle attack, std::string_view mode, std::string digits) {
      const records::QuestionHandle question{handle++};
      const int answer_count = 1 + static_cast<int>(random() % 12);
      writer.Write(records::QuestionDealt{question,
                                          {digits, at(t), std::string(mode), attack, answer_count},
                                          records::LocalDate(at(t))});
      const double solve = 2 + static_cast<double>(random() % 400) / 10;
      for (int wrong = static_cast<int>(random() % 3); wrong > 0; --wrong, ++made) {
        writer.Write(records::CheckMade{
            {question, at(t + solve / 3), "1+2*3-4", "不正解:3", false, solve / 3, ""}});
      }
      writer.Write(records::CheckMade{{question, at(t + solve), "(1+2)*3+4", "正解", true, solve,
                                       "class-" + std::to_string(random() % 8)}});
      ++made;
      t += solve + 1;
    };
    const auto digits = [&] {
      std::string d = "123456789";
      std::shuffle(d.begin(), d.end(), random);
      d.resize(4);
      return d;
    };
    while (made < checks) {
      if (random() % 3 == 0) {
        const records::AttackHandle attack{handle++};
        writer.Write(records::AttackStarted{attack, at(t), records::LocalDate(at(t))});
        const double started = t;
        int count = 0;
        while (t - started < 60) {
          play(attack, records::mode::kTimeAttack, digits());
          ++count;
        }
        writer.Write(records::AttackFinished{attack, count, at(started + 60)});
      } else {
        for (int i = 0; i < 20; ++i) play({}, records::mode::kNormal, digits());
        // Today's five about once a day.
        if (random() % 30 == 0) {
          for (int i = 0; i < 5; ++i) play({}, records::mode::kDailyFive, digits());
        }
      }
      t += 1800;
    }
    // The inner scope ends just after this, so the transaction, writer and database are gone
    // before the clean close is noted.
    transaction.Commit();
  }
  // Closed as the game closes, so that its next opening is the usual one.
  records::NoteCleanClose(file);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
}

const std::filesystem::path& LargeHistory(std::int64_t checks, double* seconds) {
  // References into a std::map survive later insertions, so a path returned for one size stays
  // valid when another size is added.
  static std::map<std::int64_t, std::pair<std::filesystem::path, double>> made;
  auto& entry = made[checks];
  if (entry.first.empty()) {
    const char* kept = std::getenv("ZUNORIA_BENCH_HISTORIES");
    const std::filesystem::path folder =
        kept && *kept ? std::filesystem::path(kept) : ScratchPath();
    entry.first = folder / ("large-" + std::to_string(checks) + ".sqlite3");
    std::error_code error;
    // A file already in the kept folder is used as it is, and its writing time stays 0; without
    // such a folder the history is always written.
    if (!(kept && *kept && std::filesystem::exists(entry.first, error))) {
      std::filesystem::create_directories(folder, error);
      entry.second = WriteLargeHistory(entry.first, checks);
    }
  }
  if (seconds) *seconds = entry.second;
  return entry.first;
}

const std::filesystem::path& History() {
  // The store is destroyed as the lambda returns, so callers get the path only after the store
  // that filled the file is gone.
  static const std::filesystem::path file = [] {
    const auto path = ScratchPath() / "history.sqlite3";
    RecordsStore store(path);
    PlayAYear(store);
    return path;
  }();
  return file;
}

}  // namespace zunoria::bench
