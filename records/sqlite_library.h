// SQLite is read in when the first records file is opened, not when the game starts: most of a
// start-up never touches the records, and the library's pages and symbol tables would otherwise
// be mapped and searched before the first frame.
#pragma once

#include <sqlite3.h>

namespace zunoria::records {

// Every SQLite call the store makes.
// clang-format off
#define ZUNORIA_SQLITE_CALLS(CALL) \
  CALL(open_v2) \
  CALL(close_v2) \
  CALL(errmsg) \
  CALL(errstr) \
  CALL(extended_result_codes) \
  CALL(busy_timeout) \
  CALL(exec) \
  CALL(free) \
  CALL(db_readonly) \
  CALL(last_insert_rowid) \
  CALL(prepare_v3) \
  CALL(finalize) \
  CALL(bind_int64) \
  CALL(bind_double) \
  CALL(bind_text64) \
  CALL(bind_null) \
  CALL(step) \
  CALL(reset) \
  CALL(clear_bindings) \
  CALL(column_type) \
  CALL(column_int64) \
  CALL(column_double) \
  CALL(column_text) \
  CALL(column_bytes)
// clang-format on

struct SqliteCalls {
#define ZUNORIA_SQLITE_MEMBER(name) decltype(&sqlite3_##name) name = nullptr;
  ZUNORIA_SQLITE_CALLS(ZUNORIA_SQLITE_MEMBER)
#undef ZUNORIA_SQLITE_MEMBER
};

// The library's calls, read in on the first use from whichever thread; throws DatabaseError
// (SQLITE_CANTOPEN, saying why) when the library cannot be loaded, as a file that cannot be
// opened does.
const SqliteCalls& Sqlite();

}  // namespace zunoria::records
