#include "records/records_store.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <ostream>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "records/clean_close.h"
#include "records/export_file.h"
#include "records/queries.h"
#include "records/record_writer.h"
#include "records/store_opening.h"
#include "records/stored_values.h"

namespace zunoria::records {

namespace {

// How long a store that found the file locked by another copy waits before it tries again: soon
// at first, as another copy opening or closing the file holds it for milliseconds (the copies
// closed together, each writing its last records, must still end within a second), then twice
// as long each time, up to a second while the lock lasts.
constexpr std::chrono::milliseconds kFirstRetryDelay{20};
constexpr std::chrono::milliseconds kRetryDelay{1000};

bool IsLock(Problem problem) { return problem == Problem::kLocked; }

}  // namespace

class StoreImpl {
 public:
  StoreImpl(std::filesystem::path file, StoreOptions options)
      : file_(std::move(file)), options_(std::move(options)) {
    availability_.opening = true;
    try {
      thread_ = std::thread([this] { Run(); });
    } catch (const std::exception& error) {
      availability_ = {false, Problem::kFailed, error.what(), {}};
    }
  }

  ~StoreImpl() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    // Closed first, so that the note sees the file as the connection leaves it.
    const bool clean = availability().available() && database_;
    writer_.reset();
    database_.reset();
    if (clean) NoteCleanClose(file_);
  }

  bool Close(std::chrono::milliseconds limit) {
    if (!FlushFor(limit)) return false;
    std::lock_guard lock(database_mutex_);
    if (database_ && availability().available()) NoteCleanClose(file_);
    return true;
  }

  // Relaxed order is enough because only uniqueness matters. Attacks and questions share the
  // counter, which starts at 1 so that zero keeps meaning no handle.
  std::uint64_t NewHandle() { return next_handle_.fetch_add(1, std::memory_order_relaxed); }

  void Enqueue(PendingRecord record) {
    {
      std::lock_guard lock(mutex_);
      if (!Accepting()) return;
      queue_.emplace_back(std::move(record));
      ++queued_;
    }
    wake_.notify_one();
  }

  void Ask(RecordsStore::Question ask) {
    {
      std::unique_lock lock(mutex_);
      if (thread_.joinable() && !stopping_) {
        queue_.emplace_back(std::move(ask));
        ++queued_;
        lock.unlock();
        wake_.notify_one();
        return;
      }
    }
    // No thread to answer: the question is answered here, from no file.
    StoreReader reader(this);
    ask(reader);
  }

  void Flush() {
    std::unique_lock lock(mutex_);
    // The target is fixed on entry. If five records are queued now and a sixth arrives during the
    // wait, reaching five is enough, so steady recording cannot hold a caller here.
    const std::uint64_t target = queued_;
    written_.wait(lock, [&] { return !availability_.opening && written_upto_ >= target; });
  }

  bool FlushFor(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = queued_;
    // Records another copy's lock held back are still waiting: the store tries them again
    // meanwhile.
    return written_.wait_for(lock, limit, [&] {
      return !availability_.opening && written_upto_ >= target && !availability_.retrying;
    });
  }

  Availability availability() const {
    std::lock_guard lock(mutex_);
    return availability_;
  }

  const std::filesystem::path& file() const { return file_; }

  // Runs a read after everything recorded before it is written; EMPTY when the store cannot.
  template <typename Result, typename Read>
  Result Query(Result empty, Read read) {
    Flush();
    return ReadNow(std::move(empty), read);
  }

  // The same without the wait: what an asked question reads, on the store's thread.
  template <typename Result, typename Read>
  Result ReadNow(Result empty, Read read) {
    std::lock_guard lock(database_mutex_);
    if (!database_) return empty;
    try {
      return read(*database_, *writer_);
    } catch (const DatabaseError& error) {
      // A read that found the file locked (a copy recovering its log) fails alone.
      if (!IsLock(ProblemOf(error))) FailWithDatabaseLocked(ProblemOf(error), error.what());
    } catch (const std::exception& error) {
      FailWithDatabaseLocked(Problem::kFailed, error.what());
    }
    return empty;
  }

 private:
  using Job = std::variant<PendingRecord, RecordsStore::Question>;

  bool Accepting() const {
    return availability_.opening || availability_.available() || availability_.retrying;
  }

  void Run() {
    Open();
    std::deque<Job> batch;
    for (;;) {
      std::uint64_t upto = 0;
      {
        std::unique_lock lock(mutex_);
        const auto ready = [&] { return stopping_ || !queue_.empty(); };
        if (retry_at_) {
          wake_.wait_until(lock, *retry_at_, ready);
        } else {
          wake_.wait(lock, ready);
        }
        if (queue_.empty() && stopping_) {
          lock.unlock();
          // The last chance for what another copy's lock held back.
          retry_at_.reset();
          WriteUnwritten();
          break;
        }
        batch.swap(queue_);
        upto = queued_;
      }
      for (Job& job : batch) {
        if (auto* record = std::get_if<PendingRecord>(&job)) {
          unwritten_.push_back(std::move(*record));
        } else {
          WriteUnwritten();
          Answer(std::get<RecordsStore::Question>(job));
        }
      }
      WriteUnwritten();
      batch.clear();
      {
        std::lock_guard lock(mutex_);
        written_upto_ = upto;
      }
      written_.notify_all();
    }
  }

  void Answer(const RecordsStore::Question& ask) {
    StoreReader reader(this);
    try {
      ask(reader);
    } catch (...) {
      // A question that fails on its own side changes nothing for the records.
    }
  }

  bool HasDatabase() {
    std::lock_guard lock(database_mutex_);
    return database_ != nullptr;
  }

  void RetryLater() {
    retry_at_ = std::chrono::steady_clock::now() + retry_delay_;
    retry_delay_ = std::min(retry_delay_ * 2, kRetryDelay);
  }

  bool RetryDue() const { return !retry_at_ || std::chrono::steady_clock::now() >= *retry_at_; }

  void Open() {
    // A file left as the last clean close noted it needs no reading of every page: SQLite
    // checks each page it reads.
    const bool clean = LeftByACleanClose(file_);
    OpenedStore opened =
        OpenStore(file_, {options_.busy_timeout, options_.max_page_count,
                          options_.now ? options_.now : [] { return Clock::now(); }, !clean});
    if (opened.database) ForgetCleanClose(file_);
    {
      std::lock_guard lock(database_mutex_);
      database_ = std::move(opened.database);
      lock_ = std::move(opened.lock);
      if (database_) {
        try {
          writer_ = std::make_unique<RecordWriter>(*database_);
        } catch (const DatabaseError& error) {
          database_.reset();
          opened.availability.problem = ProblemOf(error);
          opened.availability.detail = file_.string() + ": " + error.what();
        }
      }
      if (database_ && database_->IsReadOnly()) {
        opened.availability.problem = Problem::kReadOnly;
        opened.availability.reading_only = true;
        opened.availability.detail = file_.string() + ": the file is read-only";
      }
    }
    // Another copy's lock passes: the file is opened again a little later.
    const bool retrying = IsLock(opened.availability.problem);
    opened.availability.retrying = retrying;
    if (retrying) {
      RetryLater();
    } else if (opened.availability.available()) {
      retry_delay_ = kFirstRetryDelay;
    } else {
      // Told before anyone waiting sees the store settled, so that a Flush returns after it.
      Tell(opened.availability);
    }
    {
      std::lock_guard lock(mutex_);
      availability_ = opened.availability;
    }
    written_.notify_all();
  }

  // Writes what is waiting in one transaction, unless another copy's lock asked to wait.
  void WriteUnwritten() {
    if (!RetryDue()) return;
    retry_at_.reset();
    if (!HasDatabase() && availability().retrying) {
      Open();
      if (retry_at_) return;
    }
    if (unwritten_.empty()) return;
    std::lock_guard lock(database_mutex_);
    // What was recorded while a read-only file opened is dropped as what follows is.
    if (!database_ || database_->IsReadOnly()) {
      unwritten_.clear();
      return;
    }
    try {
      WriteTransaction transaction(*database_);
      for (const PendingRecord& record : unwritten_) writer_->Write(record);
      transaction.Commit();
      unwritten_.clear();
      retry_delay_ = kFirstRetryDelay;
      SetHeldBack(false, {});
    } catch (const DatabaseError& error) {
      if (IsLock(ProblemOf(error))) {
        // Rolled back as a whole: the same records are written again, in order, later.
        RetryLater();
        SetHeldBack(true, error.what());
        return;
      }
      unwritten_.clear();
      FailWithDatabaseLocked(ProblemOf(error), error.what());
    } catch (const std::exception& error) {
      unwritten_.clear();
      FailWithDatabaseLocked(Problem::kFailed, error.what());
    }
  }

  // Whether what is recorded waits for another copy's lock to pass; the file stays open for
  // reading meanwhile.
  void SetHeldBack(bool held, const std::string& message) {
    std::lock_guard lock(mutex_);
    if (held && availability_.available()) {
      availability_.problem = Problem::kLocked;
      availability_.detail = file_.string() + ": " + message;
      availability_.retrying = true;
    } else if (!held && availability_.retrying) {
      availability_.problem = Problem::kNone;
      availability_.detail.clear();
      availability_.retrying = false;
      written_.notify_all();
    }
  }

  // Closes the file for the rest of the run and says why, once. database_mutex_ is held.
  void FailWithDatabaseLocked(Problem problem, const std::string& message) {
    writer_.reset();
    database_.reset();
    Availability now;
    {
      std::lock_guard lock(mutex_);
      availability_.reading_only = false;
      if (!availability_.available() && !availability_.retrying) return;
      availability_.retrying = false;
      availability_.problem = problem;
      availability_.detail = file_.string() + ": " + message;
      now = availability_;
    }
    Tell(now);
  }

  void Tell(const Availability& availability) {
    if (!options_.on_unavailable) return;
    try {
      options_.on_unavailable(availability);
    } catch (...) {
      // The caller's report failing changes nothing for the records.
    }
  }

  const std::filesystem::path file_;
  const StoreOptions options_;

  mutable std::mutex mutex_;  // guards what follows, up to database_mutex_
  std::condition_variable wake_;
  std::condition_variable written_;
  std::deque<Job> queue_;           // grows without moving what it holds
  std::uint64_t queued_ = 0;        // records and questions queued since the start
  std::uint64_t written_upto_ = 0;  // of those, written, dropped, held back or answered
  bool stopping_ = false;
  Availability availability_;

  std::atomic<std::uint64_t> next_handle_{1};

  std::mutex database_mutex_;        // one user of the connection at a time: the writer or a query
  std::unique_ptr<StoreLock> lock_;  // let go of after the connection is closed
  std::unique_ptr<Database> database_;
  std::unique_ptr<RecordWriter> writer_;

  // The store's thread's own: records taken from the queue and not yet written, and when to try
  // again after another copy's lock.
  std::vector<PendingRecord> unwritten_;
  std::optional<std::chrono::steady_clock::time_point> retry_at_;
  std::chrono::milliseconds retry_delay_ = kFirstRetryDelay;

  std::thread thread_;  // last: it starts once everything above is ready
};

// Every entry point catches what the standard library may throw (memory, threads): the game
// plays on whatever the records do.

namespace {

// What call returns, or `otherwise` when it throws.
template <typename Result, typename Call>
Result Guarded(Result otherwise, Call&& call) noexcept {
  try {
    return call();
  } catch (...) {
    return otherwise;
  }
}

// The same with what to answer made only when it is needed.
template <typename Call, typename Otherwise>
auto GuardedOr(Call&& call, Otherwise&& otherwise) noexcept {
  try {
    return call();
  } catch (...) {
    return otherwise();
  }
}

template <typename Call>
void Guarded(Call&& call) noexcept {
  try {
    call();
  } catch (...) {
  }
}

// A query as the store's own thread answers it: what it reads, or an empty answer from a store
// that could not start or a read that failed.
template <typename Read>
auto Answered(StoreImpl* impl, Read read) noexcept {
  using Result = decltype(read(std::declval<Database&>(), std::declval<const RecordWriter&>()));
  return Guarded(Result{}, [&] { return impl ? impl->ReadNow(Result{}, read) : Result{}; });
}

// The same on the calling thread, once everything recorded before it is written.
template <typename Read>
auto Waited(StoreImpl* impl, Read read) noexcept {
  using Result = decltype(read(std::declval<Database&>(), std::declval<const RecordWriter&>()));
  return Guarded(Result{}, [&] { return impl ? impl->Query(Result{}, read) : Result{}; });
}

Availability NoStore() { return {false, Problem::kFailed, "the store could not start", {}}; }

Availability AvailabilityOf(const StoreImpl* impl) noexcept {
  return Guarded(Availability{false, Problem::kFailed, "out of memory", {}},
                 [&] { return impl ? impl->availability() : NoStore(); });
}

// The queries, each once: asked (StoreReader) or waited for (RecordsStore).
namespace read {

auto Statistics(TimePoint now) {
  return [now](Database& database, const RecordWriter&) { return QueryStatistics(database, now); };
}

auto BestAttackCount() {
  return [](Database& database, const RecordWriter&) { return QueryBestAttackCount(database); };
}

auto Attacks() {
  return [](Database& database, const RecordWriter&) { return QueryAttacks(database); };
}

auto Review(AttackHandle attack) {
  return [attack](Database& database, const RecordWriter& writer) {
    const auto row = writer.AttackRow(attack);
    return row ? QueryReview(database, AttackId{*row}) : std::vector<ReviewItem>{};
  };
}

auto Review(AttackId attack) {
  return
      [attack](Database& database, const RecordWriter&) { return QueryReview(database, attack); };
}

auto FoundAnswers(std::string_view digits) {
  return [digits](Database& database, const RecordWriter&) {
    return QueryFoundAnswers(database, digits);
  };
}

auto SolvedByDay(std::string_view mode) {
  return
      [mode](Database& database, const RecordWriter&) { return QuerySolvedByDay(database, mode); };
}

auto Progress() {
  return [](Database& database, const RecordWriter&) { return QueryQuestionProgress(database); };
}

}  // namespace read
}  // namespace

RecordsStore::RecordsStore(std::filesystem::path file, Options options) {
  Guarded([&] {
    // Without memory for the store there are no records; the game still plays.
    impl_ = std::make_unique<StoreImpl>(std::move(file), std::move(options));
  });
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
RecordsStore::~RecordsStore() = default;

AttackHandle RecordsStore::StartAttack(TimePoint at) {
  return Guarded(AttackHandle{}, [&] {
    if (!impl_) return AttackHandle{};
    const AttackHandle attack{impl_->NewHandle()};
    // The day the player's clock shows now, whatever the zone by the time it is written.
    impl_->Enqueue(AttackStarted{attack, at, LocalDate(at)});
    return attack;
  });
}

void RecordsStore::FinishAttack(AttackHandle attack, int count, TimePoint at) {
  Guarded([&] {
    if (impl_ && attack) impl_->Enqueue(AttackFinished{attack, count, at});
  });
}

QuestionHandle RecordsStore::DealQuestion(const DealtQuestion& question,
                                          std::string_view local_date) {
  return Guarded(QuestionHandle{}, [&] {
    if (!impl_) return QuestionHandle{};
    const QuestionHandle handle{impl_->NewHandle()};
    impl_->Enqueue(QuestionDealt{
        handle, question, local_date.empty() ? LocalDate(question.at) : std::string(local_date)});
    return handle;
  });
}

void RecordsStore::RecordCheck(const Check& check) {
  Guarded([&] {
    if (!impl_ || !check.question) return;
    // Field by field, so that a pasted megabyte is never copied whole.
    Check kept{check.question, check.at,      KeptAnswer(check.answer), check.verdict,
               check.correct,  check.seconds, check.answer_class};
    impl_->Enqueue(CheckMade{std::move(kept)});
  });
}

void RecordsStore::RecordHintStep(QuestionHandle question, int step, TimePoint at) {
  Guarded([&] {
    if (impl_ && question) impl_->Enqueue(HintStepShown{question, step, at});
  });
}

void RecordsStore::RecordExampleOpened(QuestionHandle question, TimePoint at) {
  Guarded([&] {
    if (impl_ && question) impl_->Enqueue(ExampleOpened{question, at});
  });
}

void RecordsStore::RecordTimeShown(QuestionHandle question, double seconds) {
  Guarded([&] {
    if (impl_ && question) impl_->Enqueue(QuestionShown{question, seconds});
  });
}

void RecordsStore::Flush() {
  Guarded([&] {
    if (impl_) impl_->Flush();
  });
}

bool RecordsStore::Close(std::chrono::milliseconds limit) {
  return Guarded(false, [&] { return !impl_ || impl_->Close(limit); });
}

bool RecordsStore::FlushFor(std::chrono::milliseconds limit) {
  return Guarded(false, [&] { return !impl_ || impl_->FlushFor(limit); });
}

Availability RecordsStore::availability() const { return AvailabilityOf(impl_.get()); }

const std::filesystem::path& RecordsStore::file() const {
  // Static because a reference is returned and must outlive the call.
  static const std::filesystem::path none;
  return impl_ ? impl_->file() : none;
}

Statistics RecordsStore::ReadStatistics(TimePoint now) {
  return Waited(impl_.get(), read::Statistics(now));
}

std::optional<int> RecordsStore::BestAttackCount() {
  return Waited(impl_.get(), read::BestAttackCount());
}

std::vector<AttackSummary> RecordsStore::Attacks() { return Waited(impl_.get(), read::Attacks()); }

std::vector<ReviewItem> RecordsStore::Review(AttackHandle attack) {
  return Waited(impl_.get(), read::Review(attack));
}

std::vector<ReviewItem> RecordsStore::Review(AttackId attack) {
  return Waited(impl_.get(), read::Review(attack));
}

std::vector<FoundAnswer> RecordsStore::FoundAnswers(std::string_view digits) {
  return Waited(impl_.get(), read::FoundAnswers(digits));
}

std::vector<DaySolved> RecordsStore::SolvedByDay(std::string_view mode) {
  return Waited(impl_.get(), read::SolvedByDay(mode));
}

std::vector<QuestionProgress> RecordsStore::Progress() {
  return Waited(impl_.get(), read::Progress());
}

Statistics StoreReader::ReadStatistics(TimePoint now) {
  return Answered(impl_, read::Statistics(now));
}

std::optional<int> StoreReader::BestAttackCount() {
  return Answered(impl_, read::BestAttackCount());
}

std::vector<AttackSummary> StoreReader::Attacks() { return Answered(impl_, read::Attacks()); }

std::vector<ReviewItem> StoreReader::Review(AttackHandle attack) {
  return Answered(impl_, read::Review(attack));
}

std::vector<ReviewItem> StoreReader::Review(AttackId attack) {
  return Answered(impl_, read::Review(attack));
}

std::vector<FoundAnswer> StoreReader::FoundAnswers(std::string_view digits) {
  return Answered(impl_, read::FoundAnswers(digits));
}

std::vector<DaySolved> StoreReader::SolvedByDay(std::string_view mode) {
  return Answered(impl_, read::SolvedByDay(mode));
}

std::vector<QuestionProgress> StoreReader::Progress() { return Answered(impl_, read::Progress()); }

Availability StoreReader::availability() const { return AvailabilityOf(impl_); }

void RecordsStore::Ask(Question ask) {
  Guarded([&] {
    if (impl_) {
      impl_->Ask(std::move(ask));
    } else {
      StoreReader reader(nullptr);
      ask(reader);
    }
  });
}

bool RecordsStore::ExportChecksCsv(std::ostream& out, std::string* error) {
  return Guarded(false, [&] {
    const ExportResult result = ReadChecksCsv(
        *this,
        [&](std::string_view piece) {
          return bool(out.write(piece.data(), static_cast<std::streamsize>(piece.size())));
        },
        nullptr);
    if (result.ok() && out.flush()) return true;
    if (error)
      *error = result.ok() || result.detail.empty() ? "cannot write the export" : result.detail;
    return false;
  });
}

ExportResult RecordsStore::ExportChecksCsv(const std::filesystem::path& file,
                                           ExportControl* control) {
  return GuardedOr([&] { return ExportChecksCsvFile(*this, file, control); },
                   [&] {
                     return ExportResult{ExportFailure::kWriteFailed, file, "out of memory"};
                   });
}

}  // namespace zunoria::records
