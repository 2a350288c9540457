// A thin owner of an SQLite connection and its prepared statements. Failures become
// DatabaseError inside the library; the store catches them, so none reaches a caller.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zunoria::records {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  // The primary result code (SQLITE_BUSY, SQLITE_FULL, ...), without the extended bits.
  int code() const { return code_ & 0xff; }

 private:
  int code_;
};

class Statement;

enum class Access {
  kReadWrite,  // creating the file when missing
  kReadOnly,   // a reader beside the store's own connection; the file must be there
  // A file that nothing may change while it is open, read without locks or the write-ahead
  // log's shared memory: for a file on a disk or in a folder nobody can write.
  kImmutable,
};

class Database {
 public:
  // Opens the file for reading and writing, creating it when missing. Read-only files open too;
  // IsReadOnly tells.
  explicit Database(const std::filesystem::path& file, Access access = Access::kReadWrite);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  void Execute(const char* sql);
  // The first column of the first row of a statement that needs no parameters.
  std::int64_t QueryInteger(const char* sql);
  std::string QueryText(const char* sql);
  bool IsReadOnly() const;
  std::int64_t LastInsertId() const;
  // How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
  void SetBusyTimeout(int milliseconds);

  sqlite3* handle() const { return db_; }
  [[noreturn]] void Fail(int code) const;

 private:
  sqlite3* db_ = nullptr;
};

// A statement prepared once and run many times; Reset makes it ready for the next run.
class Statement {
 public:
  Statement(Database& database, const char* sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, double value);
  Statement& Bind(int index, std::string_view value);
  Statement& Bind(int index, const std::optional<std::int64_t>& value);
  Statement& BindNull(int index);

  // True while a row is there to read.
  bool Step();
  // Runs a statement that returns no rows, then resets it.
  void Run();
  void Reset();

  bool IsNull(int column) const;
  std::int64_t Integer(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;
  std::optional<std::int64_t> OptionalInteger(int column) const;
  std::optional<double> OptionalReal(int column) const;

 private:
  Database& database_;
  sqlite3_stmt* statement_ = nullptr;
};

// Rolled back unless committed.
class Transaction {
 public:
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  void Commit();

 protected:
  Transaction(Database& database, const char* begin);

 private:
  Database& database_;
  bool open_ = true;
};

// BEGIN IMMEDIATE takes the write lock at once (waiting up to the busy timeout), so two copies
// never both read and then both try to upgrade.
class WriteTransaction : public Transaction {
 public:
  explicit WriteTransaction(Database& database) : Transaction(database, "BEGIN IMMEDIATE") {}
};

// A plain BEGIN: every read in it sees one snapshot, whatever another copy records meanwhile.
class ReadSnapshot : public Transaction {
 public:
  explicit ReadSnapshot(Database& database) : Transaction(database, "BEGIN") {}
};

}  // namespace zunoria::records
