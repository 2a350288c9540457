// The history as CSV, for a spreadsheet: RFC 4180 quoting and CRLF line ends, UTF-8.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "records/sqlite_db.h"

namespace zunoria::records {

// The field as CSV writes it: quoted, with inner quotes doubled, when it holds a comma, a
// quote, a line break or surrounding spaces; as it is otherwise.
std::string CsvField(std::string_view text);

// The header row, then one row per check, oldest first.
void WriteChecksCsv(Database& database, std::ostream& out);

// The local time with its offset, "2026-12-20T15:12:01.250+09:00".
std::string LocalTimestamp(std::int64_t milliseconds);

}  // namespace zunoria::records
