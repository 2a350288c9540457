#include "records/store_opening.h"

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "records/schema.h"
#include "records/stored_values.h"
#include "settings/settings_path.h"

namespace zunoria::records {
namespace {

// Switching needs the file to itself, and SQLite does not wait for that as it waits for a
// write lock: a second copy opening a new file at the same moment is answered "busy" at once.
void SwitchToWriteAheadLog(Database& database, std::chrono::milliseconds busy_timeout) {
  const auto deadline = std::chrono::steady_clock::now() + busy_timeout;
  for (;;) {
    try {
      if (database.QueryText("PRAGMA journal_mode") == "wal" ||
          database.QueryText("PRAGMA journal_mode = WAL") == "wal") {
        return;
      }
      throw DatabaseError(SQLITE_CANTOPEN, "the file cannot be switched to write-ahead logging");
    } catch (const DatabaseError& error) {
      if (error.code() != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// A file the game may only read is read as it is: no log switched to, no tables brought up to
// date (an older file therefore cannot be read), nothing new recorded.
std::unique_ptr<Database> PreparedForReading(std::unique_ptr<Database> database,
                                             const OpenSettings& settings) {
  database->SetBusyTimeout(static_cast<int>(settings.busy_timeout.count()));
  CheckVersion(*database);
  if (database->QueryInteger("PRAGMA user_version") != kSchemaVersion) {
    throw DatabaseError(SQLITE_READONLY, "the file is read-only and of an older version");
  }
  const std::string check = database->QueryText("PRAGMA quick_check");
  if (check != "ok") throw DatabaseError(SQLITE_CORRUPT, "quick_check: " + check);
  DefineUsableViews(*database);
  return database;
}

bool IsReadOnlyFailure(const DatabaseError& error) {
  return error.code() == SQLITE_CANTOPEN || error.code() == SQLITE_READONLY;
}

std::unique_ptr<Database> OpenForReading(const std::filesystem::path& file,
                                         std::unique_ptr<Database> database,
                                         const OpenSettings& settings) {
  try {
    return PreparedForReading(std::move(database), settings);
  } catch (const DatabaseError& error) {
    // A file in write-ahead-log mode is read through a shared-memory file beside it; where that
    // cannot be made (a disk or a folder nobody may write), nobody else can write the file
    // either, and it is read as one that does not change.
    if (!IsReadOnlyFailure(error)) throw;
    return PreparedForReading(std::make_unique<Database>(file, Access::kImmutable), settings);
  }
}

std::unique_ptr<Database> OpenWritable(std::unique_ptr<Database> database,
                                       const OpenSettings& settings);

std::unique_ptr<Database> OpenPrepared(const std::filesystem::path& file,
                                       const OpenSettings& settings) {
  auto database = std::make_unique<Database>(file);
  if (database->IsReadOnly()) return OpenForReading(file, std::move(database), settings);
  try {
    return OpenWritable(std::move(database), settings);
  } catch (const DatabaseError& error) {
    // A file that can be written in a folder that cannot: its log cannot be made beside it, yet
    // the file reads without one.
    if (!IsReadOnlyFailure(error)) throw;
    try {
      return OpenForReading(file, std::make_unique<Database>(file, Access::kReadOnly), settings);
    } catch (const DatabaseError&) {
      throw error;
    }
  }
}

std::unique_ptr<Database> OpenWritable(std::unique_ptr<Database> database,
                                       const OpenSettings& settings) {
  database->SetBusyTimeout(static_cast<int>(settings.busy_timeout.count()));
  database->Execute("PRAGMA foreign_keys = ON");
  // Before anything writes: a newer game's file stays exactly as it is.
  CheckVersion(*database);
  // Readers never wait for the writer, and a copy killed mid-write leaves the file whole.
  SwitchToWriteAheadLog(*database, settings.busy_timeout);
  // In WAL mode a crash of the program cannot lose a committed record; only a power cut can
  // lose the last ones, which a game's history can bear for not syncing every check.
  database->Execute("PRAGMA synchronous = NORMAL");
  if (settings.max_page_count > 0) {
    database->Execute(
        ("PRAGMA max_page_count = " + std::to_string(settings.max_page_count)).c_str());
  }
  Migrate(*database);
  if (settings.check_every_page) {
    const std::string check = database->QueryText("PRAGMA quick_check");
    if (check != "ok") throw DatabaseError(SQLITE_CORRUPT, "quick_check: " + check);
  }
  DefineUsableViews(*database);
  return database;
}

std::string Stamp(TimePoint at) {
  const std::time_t seconds = Clock::to_time_t(at);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames the file, with its write-ahead log and journal, so that the fresh file never takes
// up the old log. Returns the new name of the file.
std::filesystem::path SetAside(const std::filesystem::path& file, TimePoint now) {
  std::filesystem::path aside = file;
  aside += ".corrupt-" + Stamp(now);
  std::error_code error;
  for (int n = 2; std::filesystem::exists(aside, error); ++n) {
    aside = file;
    aside += ".corrupt-" + Stamp(now) + "-" + std::to_string(n);
  }
  for (const char* suffix : {"-wal", "-journal"}) {
    std::filesystem::path from = file, to = aside;
    from += suffix;
    to += suffix;
    if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
  }
  std::filesystem::path shared_memory = file;
  shared_memory += "-shm";
  std::filesystem::remove(shared_memory, error);
  std::filesystem::rename(file, aside, error);
  if (error)
    throw DatabaseError(SQLITE_CANTOPEN, "cannot set the damaged file aside: " + error.message());
  return aside;
}

// Which file a name leads to: the same name may come to mean another file.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  friend bool operator==(const FileId&, const FileId&) = default;
};

std::optional<FileId> IdOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileId{status.st_dev, status.st_ino};
}

using Steady = std::chrono::steady_clock;

bool IsDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

Availability Unavailable(Problem problem, const std::filesystem::path& file,
                         const std::string& message) {
  Availability availability;
  availability.problem = problem;
  availability.detail = file.string() + ": " + message;
  return availability;
}

// A version above the game's may be a later game's; one below zero is no game's at all.
Availability VersionUnavailable(const std::filesystem::path& file,
                                const SchemaVersionError& error) {
  Availability availability = Unavailable(
      error.version() < 0 ? Problem::kUnknownVersion : Problem::kNewerVersion, file, error.what());
  availability.file_version = error.version();
  return availability;
}

}  // namespace

Problem ProblemOf(const DatabaseError& error) {
  switch (error.code()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Problem::kLocked;
    case SQLITE_FULL:
      return Problem::kDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return Problem::kReadOnly;
    case SQLITE_CANTOPEN:
      return Problem::kCannotOpen;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Problem::kCorrupt;
    default:
      return Problem::kFailed;
  }
}

namespace {

// What an opening came to: the database, or the failure to report; a damaged file, with the
// file it was.
struct Attempt {
  std::unique_ptr<Database> database;
  std::optional<Availability> failure;
  std::optional<FileId> damaged;
};

Attempt TryOpen(const std::filesystem::path& file, const OpenSettings& settings) {
  Attempt attempt;
  try {
    attempt.database = OpenPrepared(file, settings);
  } catch (const DatabaseError& error) {
    attempt.failure = Unavailable(ProblemOf(error), file, error.what());
    // Under the shared lock the name cannot change, so it still leads to the file just opened.
    if (IsDamage(error.code())) attempt.damaged = IdOf(file);
  } catch (const SchemaVersionError& error) {
    attempt.failure = VersionUnavailable(file, error);
  } catch (const std::exception& error) {
    attempt.failure = Unavailable(Problem::kFailed, file, error.what());
  }
  return attempt;
}

}  // namespace

OpenedStore OpenStore(const std::filesystem::path& file, const OpenSettings& settings) {
  OpenedStore opened;
  if (file.empty()) {
    opened.availability.problem = Problem::kNoLocation;
    opened.availability.detail = "no folder to keep records in";
    return opened;
  }
  const auto fail = [&](Availability availability) {
    availability.set_aside = opened.availability.set_aside;
    opened.availability = std::move(availability);
    opened.database.reset();
    return std::move(opened);
  };
  try {
    settings_path::CreateMissingDirectories(file.parent_path());
    auto lock = std::make_unique<StoreLock>(file);
    auto deadline = Steady::now() + settings.busy_timeout;
    // Without a lock file (a folder the game may not write to) the file is opened all the same,
    // but never put aside: nothing would keep another copy from using it meanwhile.
    if (lock->usable() && !lock->Share(deadline)) {
      return fail(Unavailable(Problem::kLocked, file,
                              "another copy of the game is replacing the damaged file"));
    }
    // At most one setting aside of this copy's and one fresh file of another's, so that a file
    // damaged again and again ends the opening.
    for (int replaced = 0;; ++replaced) {
      Attempt attempt = TryOpen(file, settings);
      if (attempt.database) {
        opened.database = std::move(attempt.database);
        if (lock->usable()) opened.lock = std::move(lock);
        return opened;
      }
      if (!attempt.damaged || !lock->usable() || replaced >= 2) return fail(*attempt.failure);
      // The damaged file is put aside by the one copy that holds the lock alone; the others,
      // having let go of it for that, find the name leading to another file and open that.
      deadline = Steady::now() + settings.busy_timeout;
      bool fresh_elsewhere = false;
      while (!lock->TryAlone()) {
        if (IdOf(file) != attempt.damaged) {
          fresh_elsewhere = true;
          break;
        }
        if (Steady::now() >= deadline) {
          return fail(Unavailable(Problem::kCorrupt, file,
                                  std::string(attempt.failure->detail) +
                                      "; another copy of the game still has it open"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      if (!fresh_elsewhere && IdOf(file) == attempt.damaged) {
        try {
          opened.availability.set_aside = SetAside(file, settings.now());
        } catch (const DatabaseError& aside_error) {
          lock->Release();
          return fail(Unavailable(Problem::kCorrupt, file, aside_error.what()));
        }
      }
      // The fresh file is made, by this copy or the first to come, under the shared lock: two
      // copies making one at once agree on it.
      lock->Release();
      if (!lock->Share(Steady::now() + settings.busy_timeout)) {
        return fail(Unavailable(Problem::kLocked, file,
                                "another copy of the game is replacing the damaged file"));
      }
    }
  } catch (const std::exception& error) {
    return fail(Unavailable(Problem::kFailed, file, error.what()));
  }
}

}  // namespace zunoria::records
