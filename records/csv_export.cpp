#include "records/csv_export.h"

#include <array>
#include <cstdio>
#include <ctime>

#include "records/stored_values.h"

namespace zunoria::records {
namespace {

// The order must match the SELECT list in WriteChecksCsv, whose columns are read by index; a
// change to one needs the same change in the other.
constexpr std::array<const char*, 11> kColumns = {
    "check_id", "checked_at", "question_id", "digits",  "mode",        "attack_id",
    "answer",   "verdict",    "correct",     "seconds", "answer_class"};

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

}  // namespace

std::string CsvField(std::string_view text) {
  // A spreadsheet runs a cell that starts like a formula (=HYPERLINK(...) in a pasted answer);
  // the leading apostrophe makes it open as the text it is.
  const bool formula =
      !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
  const bool needs_quotes = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                            (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  std::string field;
  field.reserve(text.size() + 3);
  if (needs_quotes) field += '"';
  if (formula) field += '\'';
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  if (needs_quotes) field += '"';
  return field;
}

std::string LocalTimestamp(std::int64_t milliseconds) {
  std::int64_t whole = milliseconds / 1000;
  std::int64_t fraction = milliseconds % 1000;
  // Division truncates toward zero, so -250 ms gives 0 and -250; the borrow turns that into second
  // -1 and fraction 750.
  if (fraction < 0) {
    fraction += 1000;
    --whole;
  }
  const std::time_t seconds = static_cast<std::time_t>(whole);
  std::tm local{};
  localtime_r(&seconds, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  // The sign is printed apart from the magnitude, so an offset of -210 minutes comes out as
  // -03:30, without a second sign in the minutes.
  const long offset_minutes = local.tm_gmtoff / 60;
  const long magnitude = offset_minutes < 0 ? -offset_minutes : offset_minutes;
  char text[64];
  std::snprintf(text, sizeof text, "%s.%03d%c%02ld:%02ld", date, static_cast<int>(fraction),
                offset_minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  return text;
}

// In the order the checks were recorded, which is their key's: the rows stream out of the table
// as they lie, where an order by time would need a sort as large as the history. CROSS JOIN
// keeps the checks the outer loop whatever the planner's statistics say. The check's time, which
// the other readers only compare, is written out as a date here: it must be one.
std::string ChecksCsvQuery() {
  return "SELECT c.id, c.checked_ms, q.id, q.digits, q.mode, q.attack_id, c.answer, "
         "c.verdict, c.correct, c.seconds, c.answer_class "
         "FROM usable_checks AS c CROSS JOIN usable_questions AS q ON q.id = c.question_id "
         "WHERE " +
         StoredTimeCondition("c.checked_ms") + " ORDER BY c.id";
}

CsvOutcome WriteChecksCsv(Database& database, const std::function<bool(std::string_view)>& write,
                          ExportControl* control) {
  constexpr std::size_t kPiece = 64 * 1024;
  constexpr const char* kLineEnd = "\r\n";
  std::string piece;
  piece.reserve(kPiece + 4096);
  for (std::size_t i = 0; i < kColumns.size(); ++i) piece.append(i ? "," : "").append(kColumns[i]);
  piece += kLineEnd;
  if (control) control->total = database.QueryInteger("SELECT max(id) FROM checks");
  auto hand_on = [&] {
    if (!write(piece)) return false;
    piece.clear();
    if (control && control->on_progress) control->on_progress();
    return true;
  };
  Statement rows(database, ChecksCsvQuery().c_str());
  while (rows.Step()) {
    if (control && control->cancel.load(std::memory_order_relaxed)) return CsvOutcome::kCancelled;
    const std::int64_t id = rows.Integer(0);
    piece.append(std::to_string(id)).append(",");
    piece.append(LocalTimestamp(rows.Integer(1))).append(",");
    piece.append(std::to_string(rows.Integer(2))).append(",");
    piece.append(CsvField(rows.Text(3))).append(",");
    piece.append(CsvField(rows.Text(4))).append(",");
    if (!rows.IsNull(5)) piece.append(std::to_string(rows.Integer(5)));
    piece.append(",");
    piece.append(CsvField(rows.Text(6))).append(",");
    piece.append(CsvField(rows.Text(7))).append(",");
    piece.append(std::to_string(rows.Integer(8))).append(",");
    piece.append(Seconds(rows.Real(9))).append(",");
    piece.append(CsvField(rows.Text(10))).append(kLineEnd);
    if (piece.size() >= kPiece) {
      if (control) control->done = id;
      if (!hand_on()) return CsvOutcome::kWriteFailed;
    }
  }
  if (control) control->done = control->total.load();
  return piece.empty() || hand_on() ? CsvOutcome::kWritten : CsvOutcome::kWriteFailed;
}

}  // namespace zunoria::records
