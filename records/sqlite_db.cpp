/*
 * Runs SQL through an SQLite connection, using the function table that Sqlite() loads. Statements
 * and transactions keep a reference to their Database, so it must outlive them. A statement is
 * bound, stepped, read column by column and then reset; a failed bind or step goes through
 * Database::Fail, which throws with the connection's latest message.
 */
#include "records/sqlite_db.h"

#include <cctype>

#include "records/sqlite_library.h"

namespace zunoria::records {

namespace {

// The file's name as an SQLite URI: every byte but the plainest written as %HH.
std::string ImmutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char ch : file.string()) {
    const auto byte = static_cast<unsigned char>(ch);
    // A '?' left as it is would end the path and start the URI's parameters; as byte 0x3F it
    // becomes %3F, from its high and low four bits.
    if (std::isalnum(byte) || ch == '/' || ch == '-' || ch == '_' || ch == '.') {
      uri += ch;
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xF];
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) {
  // A link at the records path may be another user's plant in a folder others can write, and
  // SQLite would make a database of what it points at, so the store follows none.
  int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
  std::string name = file.string();
  switch (access) {
    case Access::kReadWrite:
      flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
      break;
    case Access::kReadOnly:
      flags |= SQLITE_OPEN_READONLY;
      break;
    case Access::kImmutable:
      flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
      name = ImmutableUri(file);
      break;
  }
  const int code = Sqlite().open_v2(name.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, and the message lives in it, so
    // the text is copied before closing. The destructor does not run when a constructor throws, so
    // the handle is closed here.
    const std::string message = db_ ? Sqlite().errmsg(db_) : Sqlite().errstr(code);
    Sqlite().close_v2(db_);
    db_ = nullptr;
    throw DatabaseError(code, message);
  }
  Sqlite().extended_result_codes(db_, 1);
}

Database::~Database() { Sqlite().close_v2(db_); }

void Database::Fail(int code) const { throw DatabaseError(code, Sqlite().errmsg(db_)); }

// The text may hold several statements. They run in order up to the first failure, and the earlier
// ones stay in effect unless a surrounding transaction is rolled back.
void Database::Execute(const char* sql) {
  char* message = nullptr;
  const int code = Sqlite().exec(db_, sql, nullptr, nullptr, &message);
  if (code != SQLITE_OK) {
    const std::string text = message ? message : Sqlite().errstr(code);
    Sqlite().free(message);
    throw DatabaseError(code, text);
  }
}

std::int64_t Database::QueryInteger(const char* sql) {
  Statement statement(*this, sql);
  // No row and a NULL both give 0.
  return statement.Step() ? statement.Integer(0) : 0;
}

std::string Database::QueryText(const char* sql) {
  Statement statement(*this, sql);
  return statement.Step() ? statement.Text(0) : std::string();
}

bool Database::IsReadOnly() const { return Sqlite().db_readonly(db_, "main") == 1; }

std::int64_t Database::LastInsertId() const { return Sqlite().last_insert_rowid(db_); }

void Database::SetBusyTimeout(int milliseconds) { Sqlite().busy_timeout(db_, milliseconds); }

Statement::Statement(Database& database, const char* sql) : database_(database) {
  const int code = Sqlite().prepare_v3(database.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT,
                                       &statement_, nullptr);
  if (code != SQLITE_OK) database.Fail(code);
}

Statement::~Statement() { Sqlite().finalize(statement_); }

// Parameters count from 1, while the columns read below count from 0.
Statement& Statement::Bind(int index, std::int64_t value) {
  if (const int code = Sqlite().bind_int64(statement_, index, value); code != SQLITE_OK) {
    database_.Fail(code);
  }
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  if (const int code = Sqlite().bind_double(statement_, index, value); code != SQLITE_OK) {
    database_.Fail(code);
  }
  return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
  const int code = Sqlite().bind_text64(statement_, index, value.data(), value.size(),
                                        SQLITE_TRANSIENT, SQLITE_UTF8);
  if (code != SQLITE_OK) database_.Fail(code);
  return *this;
}

Statement& Statement::Bind(int index, const std::optional<std::int64_t>& value) {
  return value ? Bind(index, *value) : BindNull(index);
}

Statement& Statement::BindNull(int index) {
  if (const int code = Sqlite().bind_null(statement_, index); code != SQLITE_OK) {
    database_.Fail(code);
  }
  return *this;
}

bool Statement::Step() {
  const int code = Sqlite().step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // Resetting ends the failed run, and the connection still reports that run's error for Fail to
  // read.
  Sqlite().reset(statement_);
  database_.Fail(code);
}

void Statement::Run() {
  while (Step()) {
  }
  Reset();
}

void Statement::Reset() {
  Sqlite().reset(statement_);
  // A reset alone keeps the old values; after this, a parameter not bound again is NULL.
  Sqlite().clear_bindings(statement_);
}

bool Statement::IsNull(int column) const {
  return Sqlite().column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t Statement::Integer(int column) const {
  return Sqlite().column_int64(statement_, column);
}

double Statement::Real(int column) const { return Sqlite().column_double(statement_, column); }

std::string Statement::Text(int column) const {
  // The text is fetched first because that may convert the value to UTF-8, and the byte count must
  // be that of the converted text.
  const auto* text = Sqlite().column_text(statement_, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(Sqlite().column_bytes(statement_, column)));
}

std::optional<std::int64_t> Statement::OptionalInteger(int column) const {
  if (IsNull(column)) return std::nullopt;
  return Integer(column);
}

std::optional<double> Statement::OptionalReal(int column) const {
  if (IsNull(column)) return std::nullopt;
  return Real(column);
}

Transaction::Transaction(Database& database, const char* begin) : database_(database) {
  database_.Execute(begin);
}

Transaction::~Transaction() {
  // Called directly rather than through Execute, since an exception leaving a destructor would end
  // the program.
  if (open_) Sqlite().exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  database_.Execute("COMMIT");
  // Reached only when COMMIT succeeded; if it throws, open_ stays true and the destructor rolls
  // back.
  open_ = false;
}

}  // namespace zunoria::records
