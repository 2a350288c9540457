// The history as CSV: quoting that any spreadsheet reads back to the same texts.
#include <gtest/gtest.h>
#include <sstream>

#include "records/csv_export.h"
#include "records/records_store.h"
#include "tests/records/store_test_support.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using records::RecordsStore;
using records_test::At;

// Tests the CSV export at two levels: single texts go through CsvField and are compared with the
// exact field expected, and a whole history is exported from a real store and parsed back. The
// parser shares no code with the exporter, so that a quoting mistake shows up as a changed text.
// The last test takes the failure path, where the export returns false and fills in the error.
struct FieldCase {
  const char* name;
  std::string text;
  std::string field;
};

void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

class CsvFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTest, QuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(records::CsvField(GetParam().text), GetParam().field);
}

// A comma, a quote, a line break character or a space at either end puts the field in quotes, and
// inner quotes are doubled: a lone quote becomes four.
INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldTest,
                         ::testing::Values(FieldCase{"plain", "(6-1)*8/4", "(6-1)*8/4"},
                                           FieldCase{"empty", "", ""},
                                           FieldCase{"japanese", "不正解:11", "不正解:11"},
                                           FieldCase{"comma", "1,2", "\"1,2\""},
                                           FieldCase{"quote", "say \"10\"", "\"say \"\"10\"\"\""},
                                           FieldCase{"lone_quote", "\"", "\"\"\"\""},
                                           FieldCase{"line_feed", "1\n2", "\"1\n2\""},
                                           FieldCase{"carriage_return", "1\r2", "\"1\r2\""},
                                           FieldCase{"leading_space", " 1+2", "\" 1+2\""},
                                           FieldCase{"trailing_space", "1+2 ", "\"1+2 \""}),
                         [](const auto& info) { return std::string(info.param.name); });

// An RFC 4180 reader, written apart from the writer: rows of fields.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  // Starting with one row of one empty field keeps rows.back().back() valid from the first
  // character on.
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Taken anew for each character, because adding a field or a row changes which string is the
    // current one.
    std::string& field = rows.back().back();
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        // A doubled quote inside quotes stands for one quote, and the second is skipped so that it
        // does not close the field.
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // The new row already has its first, empty field.
      rows.emplace_back(1);
      ++i;
    } else {
      // A lone CR or LF outside quotes lands here as text, so rows ended by a bare LF would run
      // together and fail the row count.
      field += c;
    }
  }
  // The line end after the last row opens one more row with a single empty field, which is no
  // record.
  if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

TEST(CsvExportTest, OneRowPerCheckReadsBackToTheSameTexts) {
  records_test::ScopedZone zone("JST-9");
  settings_test::TempDir dir;
  RecordsStore store(dir / "records.sqlite3");
  const auto attack = store.StartAttack(At(0));
  const auto question = store.DealQuestion({"1234", At(0), "time_attack", attack, 5});
  // A comma, quotes, a line break and outer spaces: each would be damaged or split the row without
  // quoting.
  const std::vector<std::string> answers = {"1,2", "\"(1+2)*3+4\"", "1+2\r\n+3", " 1+2+3+4 "};
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const bool correct = i + 1 == answers.size();
    store.RecordCheck({question, At(1.25 + i), answers[i],
                       correct ? "正解" : "演算式が誤っています", correct, 1.25 + i,
                       correct ? "1+2+3+4" : ""});
  }
  const auto normal = store.DealQuestion({"5678", At(10), "normal", {}, 3});
  store.RecordCheck({normal, At(12), "5+6-7+8", "不正解:12", false, 2, ""});

  const auto file = dir / "export.csv";
  std::string error;
  ASSERT_TRUE(store.ExportChecksCsv(file, &error)) << error;
  const auto rows = ParseCsv(settings_test::ReadBytes(file));
  // The header, four checks of the first question and one of the second: six rows.
  ASSERT_EQ(rows.size(), 1 + answers.size() + 1);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"check_id", "checked_at", "question_id", "digits",
                                               "mode", "attack_id", "answer", "verdict", "correct",
                                               "seconds", "answer_class"}));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    ASSERT_EQ(rows[1 + i].size(), 11u) << "row " << i;
    EXPECT_EQ(rows[1 + i][6], answers[i]);
  }
  // 1.25 seconds after 18:00:00 local time, written with milliseconds and the zone's offset; a
  // wrong answer leaves answer_class empty.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "2026-12-20T18:00:01.250+09:00", "1", "1234",
                                               "time_attack", "1", "1,2", "演算式が誤っています",
                                               "0", "1.250", ""}));
  EXPECT_EQ(rows[4][7], "正解");
  EXPECT_EQ(rows[4][10], "1+2+3+4");
  EXPECT_EQ(rows[5],
            (std::vector<std::string>{"5", "2026-12-20T18:00:12.000+09:00", "2", "5678", "normal",
                                      "", "5+6-7+8", "不正解:12", "0", "2.000", ""}));
}

TEST(CsvExportTest, AFileThatCannotBeWrittenIsReported) {
  settings_test::TempDir dir;
  RecordsStore store(dir / "records.sqlite3");
  std::string error;
  // The directory "missing" was not made, so the file cannot be created there.
  EXPECT_FALSE(store.ExportChecksCsv(dir / "missing" / "export.csv", &error));
  EXPECT_NE(error.find("export.csv"), std::string::npos) << error;
}

}  // namespace
}  // namespace zunoria
