// The history as CSV, for a spreadsheet: RFC 4180 quoting and CRLF line ends, UTF-8.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "records/export_types.h"
#include "records/sqlite_db.h"

namespace zunoria::records {

// The field as CSV writes it: quoted, with inner quotes doubled, when it holds a comma, a
// quote, a line break or surrounding spaces; as it is otherwise. A text that begins with =, +,
// -, @, a tab or a carriage return gets a leading apostrophe, so that a spreadsheet opens it
// as text rather than running it as a formula.
std::string CsvField(std::string_view text);

// The query the export steps through: through the checked views (DefineUsableViews), so that a
// row another program wrote that the game never would is left out as every reader leaves it.
std::string ChecksCsvQuery();

// The header row, then one row per check in the order recorded, handed to `write` in pieces of a
// few tens of kilobytes. Stops at the first piece `write` refuses (false) or when control asks to
// cancel (control may be null).
enum class CsvOutcome { kWritten, kWriteFailed, kCancelled };
CsvOutcome WriteChecksCsv(Database& database, const std::function<bool(std::string_view)>& write,
                          ExportControl* control);

// The local time with its offset, "2026-12-20T15:12:01.250+09:00".
std::string LocalTimestamp(std::int64_t milliseconds);

}  // namespace zunoria::records
