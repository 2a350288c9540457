/*
 * Gives the records tests repeatable times, a temporary time zone, direct SQLite access and forked
 * helper processes. Objects undo their effect on destruction: zone restored, connection closed,
 * child killed and reaped. A child reports over a pipe, and the parent's constructor blocks until
 * a byte or the pipe's end arrives.
 */
#include "tests/records/store_test_support.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace zunoria::records_test {

records::TimePoint At(double seconds) {
  constexpr std::int64_t kMorning = 1797757200;  // 2026-12-20T09:00:00Z
  return records::TimePoint(std::chrono::seconds(kMorning)) +
         std::chrono::round<records::Clock::duration>(std::chrono::duration<double>(seconds));
}

ScopedZone::ScopedZone(const char* zone) {
  // Copied before setenv, which may invalidate getenv's pointer; an unset TZ leaves old_ empty, so
  // the destructor unsets it again instead of setting an empty one.
  if (const char* old = std::getenv("TZ")) old_ = old;
  ::setenv("TZ", zone, 1);
  ::tzset();
}

ScopedZone::~ScopedZone() {
  if (old_)
    ::setenv("TZ", old_->c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

RawFile::RawFile(const std::filesystem::path& file) {
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
    throw std::runtime_error("cannot open " + file.string());
  }
  sqlite3_busy_timeout(db_, 5000);
}

RawFile::~RawFile() { sqlite3_close(db_); }

void RawFile::Execute(const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string text = message ? message : "?";
    sqlite3_free(message);
    throw std::runtime_error(sql + ": " + text);
  }
}

// Gives the first column of the first row. No row and a NULL both give an empty string, which
// Integer turns into 0.
std::string RawFile::Text(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
  }
  std::string text;
  const int code = sqlite3_step(statement);
  if (code == SQLITE_ROW) {
    if (const auto* value = sqlite3_column_text(statement, 0)) {
      text = reinterpret_cast<const char*>(value);
    }
  }
  sqlite3_finalize(statement);
  if (code != SQLITE_ROW && code != SQLITE_DONE) {
    throw std::runtime_error(sql + ": " + sqlite3_errstr(code));
  }
  return text;
}

std::int64_t RawFile::Integer(const std::string& sql) {
  const std::string text = Text(sql);
  return text.empty() ? 0 : std::stoll(text);
}

std::string IntegrityCheck(const std::filesystem::path& file) {
  return RawFile(file).Text("PRAGMA integrity_check");
}

ChildProcess::ChildProcess(const std::function<void(const std::function<void()>& ready)>& body) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    ::close(fds[0]);
    int code = 0;
    try {
      body([&] {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(fds[1], &byte, 1);
      });
    } catch (...) {
      code = 1;
    }
    ::_exit(code);  // no exit handlers: they belong to the test runner
  }
  ::close(fds[1]);
  char byte;
  ssize_t n;
  while ((n = ::read(fds[0], &byte, 1)) < 0 && errno == EINTR) {
  }
  // With the parent's write end closed, a child that ends without calling ready makes read return
  // 0, and ready_ is false.
  ready_ = n == 1;
  ::close(fds[0]);
}

ChildProcess::~ChildProcess() { Kill(); }

void ChildProcess::Kill() {
  // After Wait pid_ is -1, and kill with -1 would signal every process this one may signal.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  Wait();
}

// Reaps once and keeps the status, so a later call, also after Kill, returns the same result.
int ChildProcess::Wait() {
  if (pid_ > 0) {
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

// Checks lie one second apart: tag "a" with 3 checks gives a-0 at second 0, a-1 at 1 and a-2 at 2.
void RecordChecks(records::RecordsStore& store, int checks, const std::string& tag) {
  const auto question = store.DealQuestion({"1234", At(0), "normal", {}, 5});
  for (int i = 0; i < checks; ++i) {
    store.RecordCheck({question, At(i), tag + "-" + std::to_string(i), "不正解:11", false,
                       static_cast<double>(i), ""});
  }
}

}  // namespace zunoria::records_test
