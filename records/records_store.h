// The game's records: every question dealt, check, hint step, opening of 解答例 and time attack,
// kept in one SQLite file, and the answers the statistics and the review show.
//
// Recording costs the calling thread a queue push: a thread of the store's own opens the file
// (so start-up never waits for it) and writes the queue in batches. A window asks its questions
// with Ask, which the store's thread answers in turn with the queue; the waiting queries run on
// the calling thread after everything recorded before them is written. Every member may be
// called from any thread, and none throws: when the file cannot be kept the store says so once
// (on_unavailable, availability()), drops what follows and answers every query as an empty
// history. A file another copy keeps locked is no such failure: the store keeps what is
// recorded and tries again a little later.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/availability.h"
#include "records/export_types.h"
#include "records/record_types.h"

namespace zunoria::records {

inline constexpr std::string_view kRecordsFileName = "records.sqlite3";

// Where the running copy of the game keeps its records, by the settings file's rule: an
// installed copy in the user's data folder (zunoria/ under $XDG_DATA_HOME, normally
// ~/.local/share), any other beside its executable. Empty when there is nowhere to keep them.
std::filesystem::path RecordsFilePath();

// How long a write waits for another copy of the game to release the file, unless told otherwise.
inline constexpr std::chrono::milliseconds kDefaultBusyTimeout{5000};

struct StoreOptions {
  // How long a write waits for another copy of the game to release the file.
  std::chrono::milliseconds busy_timeout = kDefaultBusyTimeout;
  // Called once when the store becomes unavailable, on the thread that met the failure:
  // usually the store's own, so a window hands it on to its own thread. It must not call the
  // store's queries or Flush, which wait for that thread.
  std::function<void(const Availability&)> on_unavailable;
  // A limit on the file's size in database pages; 0 leaves it to the disk.
  std::int64_t max_page_count = 0;
  // The time a damaged file's new name is stamped with.
  std::function<TimePoint()> now = [] { return Clock::now(); };
};

class StoreImpl;

// What a question asked with RecordsStore::Ask reads, on the store's own thread: the answers of
// the waiting queries of the same names, without their wait.
class StoreReader {
 public:
  Statistics ReadStatistics(TimePoint now);
  std::optional<int> BestAttackCount();
  std::vector<AttackSummary> Attacks();
  std::vector<ReviewItem> Review(AttackHandle attack);
  std::vector<ReviewItem> Review(AttackId attack);
  std::vector<FoundAnswer> FoundAnswers(std::string_view digits);
  std::vector<DaySolved> SolvedByDay(std::string_view mode);
  std::vector<QuestionProgress> Progress();
  Availability availability() const;

 private:
  friend class StoreImpl;
  friend class RecordsStore;
  explicit StoreReader(StoreImpl* impl) : impl_(impl) {}
  StoreImpl* impl_;  // none: a store that could not start, which answers an empty history
};

class RecordsStore {
 public:
  using Options = StoreOptions;

  // Starts opening the file (creating it and its folders when missing) in the background. An
  // empty path makes a store that keeps nothing.
  explicit RecordsStore(std::filesystem::path file, Options options = {});
  RecordsStore(const RecordsStore&) = delete;
  RecordsStore& operator=(const RecordsStore&) = delete;
  // Writes what is queued, then closes the file.
  ~RecordsStore();

  // --- Recording: cheap, never waits for the disk. ----------------------------------------
  // A handle stays good for the 64 latest questions and the 16 latest attacks of the run; the
  // records that name an older one are dropped, so a long run costs no memory per question.
  AttackHandle StartAttack(TimePoint at);
  void FinishAttack(AttackHandle attack, int count, TimePoint at);
  // local_date: the local day it counts for, "2026-12-20", kept as it is given, so that no
  // later change of time zone moves it; for today's five the day its round started. Empty: the
  // local day of question.at, now.
  QuestionHandle DealQuestion(const DealtQuestion& question, std::string_view local_date = {});
  // A correct check with an answer class also keeps that answer found for the question's
  // digits, for good.
  void RecordCheck(const Check& check);
  void RecordHintStep(QuestionHandle question, int step, TimePoint at);
  void RecordExampleOpened(QuestionHandle question, TimePoint at);
  // How long a question of a time attack was on screen, by a steady clock, as it leaves it (the
  // next question dealt, or the attack's end): a missed question's time in its review.
  void RecordTimeShown(QuestionHandle question, double seconds);

  // Waits until everything recorded before is written, or dropped because the store is
  // unavailable.
  void Flush();
  // The same for at most `limit`; true when nothing recorded before is left waiting.
  bool FlushFor(std::chrono::milliseconds limit);
  // The same at the end of the process, which may end right after without the destructor: a
  // file closed so is not read whole at the next opening.
  bool Close(std::chrono::milliseconds limit);
  Availability availability() const;
  const std::filesystem::path& file() const;

  // --- Asking without waiting. -------------------------------------------------------------
  // Runs ask on the store's own thread once everything recorded before it is written (or
  // dropped, or left for later because another copy holds the file), in turn with the records
  // and the other questions. The caller's thread only queues it: ask hands its answer on
  // itself. It must not call the store's waiting members (Flush, the queries below), which wait
  // for that thread. Without a thread (no memory for one) ask runs at once on the caller's
  // thread, on an empty history.
  using Question = std::function<void(StoreReader&)>;
  void Ask(Question ask);

  // --- Queries: after a Flush, on the calling thread. --------------------------------------
  // A query waits for the file to open and for the records before it; while another copy
  // holds the file locked that wait lasts up to busy_timeout, once.
  // Everything the statistics window shows; `now` picks "today" in local time.
  Statistics ReadStatistics(TimePoint now);
  // The highest finished attack's count; none before the first.
  std::optional<int> BestAttackCount();
  // Every finished attack, the latest first: what 成績 lists for reviewing again.
  std::vector<AttackSummary> Attacks();
  // The attack's questions in the order dealt.
  std::vector<ReviewItem> Review(AttackHandle attack);
  std::vector<ReviewItem> Review(AttackId attack);
  // The found answers of a question's digits, in any order of the digits, first found first.
  std::vector<FoundAnswer> FoundAnswers(std::string_view digits);
  // For each local day, oldest first, the questions dealt in `mode` and solved.
  std::vector<DaySolved> SolvedByDay(std::string_view mode);
  // Each question (its digit set) dealt or with a found answer, by digits: whether it was
  // solved and how many of its answers were found; a question never dealt is not listed.
  std::vector<QuestionProgress> Progress();
  // Every check ever recorded as CSV (UTF-8, a header row, one row per check, RFC 4180
  // quoting and line ends). False, with the reason in *error, when the store or the output
  // failed.
  bool ExportChecksCsv(std::ostream& out, std::string* error = nullptr);
  ExportResult ExportChecksCsv(const std::filesystem::path& file, ExportControl* control = nullptr);

 private:
  std::unique_ptr<StoreImpl> impl_;
};

}  // namespace zunoria::records
