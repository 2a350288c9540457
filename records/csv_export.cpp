/*
 * Writes each check, joined to its question, straight to the stream as the query steps. Text
 * columns pass through CsvField, times through LocalTimestamp and Seconds, and integers are
 * written bare.
 */
#include "records/csv_export.h"

#include <array>
#include <cstdio>
#include <ctime>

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
  const bool needs_quotes = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                            (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!needs_quotes) return std::string(text);
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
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

void WriteChecksCsv(Database& database, std::ostream& out) {
  constexpr const char* kLineEnd = "\r\n";
  for (std::size_t i = 0; i < kColumns.size(); ++i) out << (i ? "," : "") << kColumns[i];
  out << kLineEnd;
  // The id breaks ties between checks made in the same millisecond, which keeps the row order
  // fixed.
  Statement rows(database,
                 "SELECT c.id, c.checked_ms, q.id, q.digits, q.mode, q.attack_id, c.answer, "
                 "c.verdict, c.correct, c.seconds, c.answer_class "
                 "FROM checks AS c JOIN questions AS q ON q.id = c.question_id "
                 "ORDER BY c.checked_ms, c.id");
  // A NULL attack_id becomes an empty field, so the row keeps its eleven columns.
  while (rows.Step()) {
    out << rows.Integer(0) << ',' << LocalTimestamp(rows.Integer(1)) << ',' << rows.Integer(2)
        << ',' << CsvField(rows.Text(3)) << ',' << CsvField(rows.Text(4)) << ','
        << (rows.IsNull(5) ? std::string() : std::to_string(rows.Integer(5))) << ','
        << CsvField(rows.Text(6)) << ',' << CsvField(rows.Text(7)) << ',' << rows.Integer(8) << ','
        << Seconds(rows.Real(9)) << ',' << CsvField(rows.Text(10)) << kLineEnd;
  }
}

}  // namespace zunoria::records
