// What the records tests share: fixed times, a second connection to the file as another
// program would open it, and child processes that hold or write the file.
#pragma once

#include <sqlite3.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "records/record_types.h"
#include "records/records_store.h"

namespace zunoria::records_test {

// Seconds after a fixed morning, 2026-12-20 09:00:00 UTC.
records::TimePoint At(double seconds);

// Sets the time zone (TZ) for the lifetime of the object.
class ScopedZone {
 public:
  explicit ScopedZone(const char* zone);
  ScopedZone(const ScopedZone&) = delete;
  ScopedZone& operator=(const ScopedZone&) = delete;
  ~ScopedZone();

 private:
  std::optional<std::string> old_;
};

// A connection of its own, outside the store.
class RawFile {
 public:
  explicit RawFile(const std::filesystem::path& file);
  RawFile(const RawFile&) = delete;
  RawFile& operator=(const RawFile&) = delete;
  ~RawFile();

  void Execute(const std::string& sql);
  std::int64_t Integer(const std::string& sql);
  std::string Text(const std::string& sql);
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

std::string IntegrityCheck(const std::filesystem::path& file);

// A forked process running BODY until it returns or is killed. BODY may call Ready() once to
// let the parent's constructor return.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<void(const std::function<void()>& ready)>& body);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();  // kills what still runs

  void Kill();  // SIGKILL, and waits
  int Wait();   // the exit code; -1 when killed

  bool ready() const { return ready_; }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
  int status_ = 0;
};

// Records one question and `checks` checks of it, each answer tagged with `tag`.
void RecordChecks(records::RecordsStore& store, int checks, const std::string& tag);

}  // namespace zunoria::records_test
