// The history as CSV: quoting that any spreadsheet reads back to the same texts and never runs
// as a formula; an export that never destroys the file it replaces, whatever stops it; and a
// query that streams without a sort.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sched.h>

#include <sstream>
#include <utility>

#include "records/csv_export.h"
#include "records/records_store.h"
#include "records/stored_values.h"
#include "tests/records/store_test_support.h"
#include "tests/settings/child_process.h"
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

INSTANTIATE_TEST_SUITE_P(
    Fields, CsvFieldTest,
    ::testing::Values(
        FieldCase{"plain", "(6-1)*8/4", "(6-1)*8/4"}, FieldCase{"empty", "", ""},
        FieldCase{"japanese", "不正解:11", "不正解:11"}, FieldCase{"comma", "1,2", "\"1,2\""},
        FieldCase{"quote", "say \"10\"", "\"say \"\"10\"\"\""},
        FieldCase{"lone_quote", "\"", "\"\"\"\""}, FieldCase{"line_feed", "1\n2", "\"1\n2\""},
        FieldCase{"carriage_return", "1\r2", "\"1\r2\""},
        FieldCase{"leading_space", " 1+2", "\" 1+2\""},
        FieldCase{"trailing_space", "1+2 ", "\"1+2 \""},
        // What a spreadsheet would run opens as text.
        FieldCase{"formula", "=1+2", "'=1+2"}, FieldCase{"plus", "+1-2", "'+1-2"},
        FieldCase{"minus", "-1+2", "'-1+2"}, FieldCase{"at", "@SUM(A1)", "'@SUM(A1)"},
        FieldCase{"tab", "\t=1", "'\t=1"}, FieldCase{"leading_return", "\r=1", "\"'\r=1\""},
        FieldCase{"formula_quoted", "=HYPERLINK(\"x\",1)", "\"'=HYPERLINK(\"\"x\"\",1)\""},
        FieldCase{"sign_inside", "1-2=3", "1-2=3"}),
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
  const std::vector<std::string> answers = {"1,2", "\"(1+2)*3+4\"", "1+2\r\n+3",
                                            "=HYPERLINK(\"http://x\",\"10\")", " 1+2+3+4 "};
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const bool correct = i + 1 == answers.size();
    store.RecordCheck({question, At(1.25 + i), answers[i],
                       correct ? "正解" : "演算式が誤っています", correct, 1.25 + i,
                       correct ? "1+2+3+4" : ""});
  }
  const auto normal = store.DealQuestion({"5678", At(10), "normal", {}, 3});
  store.RecordCheck({normal, At(12), "5+6-7+8", "不正解:12", false, 2, ""});

  const auto file = dir / "export.csv";
  const records::ExportResult result = store.ExportChecksCsv(file);
  ASSERT_TRUE(result.ok()) << result.detail;
  const auto rows = ParseCsv(settings_test::ReadBytes(file));
  ASSERT_EQ(rows.size(), 1 + answers.size() + 1);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"check_id", "checked_at", "question_id", "digits",
                                               "mode", "attack_id", "answer", "verdict", "correct",
                                               "seconds", "answer_class"}));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    ASSERT_EQ(rows[1 + i].size(), 11u) << "row " << i;
    EXPECT_EQ(rows[1 + i][6], answers[i].starts_with('=') ? "'" + answers[i] : answers[i]);
  }
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "2026-12-20T18:00:01.250+09:00", "1", "1234",
                                               "time_attack", "1", "1,2", "演算式が誤っています",
                                               "0", "1.250", ""}));
  EXPECT_EQ(rows[5][7], "正解");
  EXPECT_EQ(rows[5][10], "1+2+3+4");
  EXPECT_EQ(rows[6],
            (std::vector<std::string>{"6", "2026-12-20T18:00:12.000+09:00", "2", "5678", "normal",
                                      "", "5+6-7+8", "不正解:12", "0", "2.000", ""}));
}

TEST(CsvExportTest, TheExportStreamsWithoutASort) {
  // A sort of millions of checks spills into the system's temporary folder, and fails there
  // when that is full.
  settings_test::TempDir dir;
  {
    RecordsStore store(dir / "records.sqlite3");
    records_test::RecordChecks(store, 10, "plan");
  }
  // The export's own connection, with the views it reads through.
  records::Database raw(dir / "records.sqlite3", records::Access::kReadOnly);
  records::DefineUsableViews(raw);
  sqlite3_stmt* plan = nullptr;
  const std::string sql = "EXPLAIN QUERY PLAN " + records::ChecksCsvQuery();
  ASSERT_EQ(sqlite3_prepare_v2(raw.handle(), sql.c_str(), -1, &plan, nullptr), SQLITE_OK);
  std::string steps;
  while (sqlite3_step(plan) == SQLITE_ROW) {
    steps.append(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3))).append("\n");
  }
  sqlite3_finalize(plan);
  EXPECT_NE(steps.find("SCAN main.checks"), std::string::npos) << steps;
  EXPECT_EQ(steps.find("TEMP B-TREE"), std::string::npos) << steps;
}

std::string Describe(const records::ExportResult& result) {
  return "failure " + std::to_string(static_cast<int>(result.failure)) + " at " +
         result.where.string() + ": " + result.detail;
}

constexpr std::string_view kOldExport = "check_id,answer\r\n1,old\r\n";

// A store in a folder of its own, with enough checks for many pieces of CSV, and an export
// from an earlier day in another folder: whatever happens, that export stays whole, and nothing
// else is left beside it.
class ExportOverAFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(dir_ / "store");
    std::filesystem::create_directory(out_);
    RecordsStore store(store_);
    records_test::RecordChecks(store, 6000, "answer");
  }

  // Empty when the old export is as it was and alone; else what is wrong.
  std::string OldExportLeftAlone() const {
    if (settings_test::ReadBytes(target_) != kOldExport) return "the old export changed";
    const auto names = settings_test::EntryNames(out_);
    if (names != std::vector<std::string>{"export.csv"}) {
      std::string listing = "left beside it:";
      for (const auto& name : names) listing += " " + name;
      return listing;
    }
    return {};
  }

  settings_test::TempDir dir_;
  const std::filesystem::path store_ = dir_ / "store" / "records.sqlite3";
  const std::filesystem::path out_ = dir_ / "out";
  const std::filesystem::path target_ = out_ / "export.csv";
};

TEST_F(ExportOverAFileTest, AStoreThatCannotBeReadLeavesTheOldExport) {
  settings_test::WriteBytes(target_, kOldExport);
  // A folder where the records file should be: the store cannot open it.
  std::filesystem::create_directories(dir_ / "blocked" / "records.sqlite3");
  RecordsStore store(dir_ / "blocked" / "records.sqlite3");
  const records::ExportResult result = store.ExportChecksCsv(target_);
  EXPECT_EQ(result.failure, records::ExportFailure::kStoreUnavailable) << Describe(result);
  EXPECT_EQ(OldExportLeftAlone(), "");
}

TEST_F(ExportOverAFileTest, AnExportKilledMidwayLeavesTheOldExport) {
  settings_test::WriteBytes(target_, kOldExport);
  records_test::ChildProcess child([&](const std::function<void()>& ready) {
    RecordsStore store(store_);
    records::ExportControl control;
    // Killed with a piece of the new export written and the rest to come.
    control.on_progress = [&] {
      ready();
      for (;;) ::pause();
    };
    store.ExportChecksCsv(target_, &control);
  });
  ASSERT_TRUE(child.ready());
  child.Kill();
  EXPECT_EQ(OldExportLeftAlone(), "");
}

TEST_F(ExportOverAFileTest, AChecksMadeMeanwhileIsStoredBeforeTheExportEnds) {
  RecordsStore store(store_);
  records::ExportControl control;
  bool asked = false;
  bool stored = false;
  std::int64_t in_file = -1;
  std::int64_t done_then = 0;
  control.on_progress = [&] {
    if (std::exchange(asked, true)) return;
    // The export has read a piece and holds its snapshot of the file: the store writes on.
    records_test::RecordChecks(store, 1, "meanwhile");
    stored = store.FlushFor(std::chrono::seconds(20));
    in_file = records_test::RawFile(store_).Integer(
        "SELECT COUNT(*) FROM checks WHERE answer = 'meanwhile-0'");
    done_then = control.done;
  };
  const records::ExportResult result = store.ExportChecksCsv(target_, &control);
  ASSERT_TRUE(result.ok()) << Describe(result);
  EXPECT_TRUE(stored);
  EXPECT_EQ(in_file, 1);
  EXPECT_LT(done_then, control.total);
  // The export is of one moment, the one it began at.
  EXPECT_EQ(settings_test::ReadBytes(target_).find("meanwhile"), std::string::npos);
}

class ExportCancelledTest : public ExportOverAFileTest,
                            public ::testing::WithParamInterface<bool> {};

TEST_P(ExportCancelledTest, LeavesTheOldExportAndNoTemporary) {
  const settings_test::ScopedTemporaries temporaries(GetParam());
  settings_test::WriteBytes(target_, kOldExport);
  RecordsStore store(store_);
  records::ExportControl control;
  int pieces = 0;
  control.on_progress = [&] {
    ++pieces;
    control.cancel = true;
  };
  const records::ExportResult result = store.ExportChecksCsv(target_, &control);
  EXPECT_EQ(result.failure, records::ExportFailure::kCancelled) << Describe(result);
  EXPECT_EQ(pieces, 1);
  EXPECT_GT(control.done, 0);
  EXPECT_LT(control.done, control.total);
  EXPECT_EQ(OldExportLeftAlone(), "");
}

INSTANTIATE_TEST_SUITE_P(Temporaries, ExportCancelledTest, ::testing::Bool(), [](const auto& info) {
  return std::string(settings_test::TemporariesName(info.param));
});

// A disk that fills up midway, and a file that outgrows what this process may write.
struct LimitCase {
  const char* name;
  records::ExportFailure failure;
  // In the child, before the old export is written; false when the limit cannot be set here.
  bool (*limit)(const std::filesystem::path& folder);
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

bool FillableDisk(const std::filesystem::path& folder) {
  // A mount of its own in a namespace of its own, gone with the child.
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=128k") == 0;
}

bool FileSizeLimit(const std::filesystem::path&) {
  const rlimit limit{128 * 1024, 128 * 1024};
  return ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

class ExportLimitTest : public ExportOverAFileTest,
                        public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ExportLimitTest, LeavesTheOldExportAndSaysWhere) {
  const settings_test::ChildResult child =
      settings_test::RunInChild(settings_test::RunAs::kSameUser, [&]() -> std::string {
        RecordsStore store(store_);
        store.Flush();
        if (!GetParam().limit(out_)) return "skip";
        settings_test::WriteBytes(target_, kOldExport);
        const records::ExportResult result = store.ExportChecksCsv(target_);
        if (result.failure != GetParam().failure || result.where != out_) return Describe(result);
        // The export's failure is the export's alone: the records go on.
        if (!store.availability().available()) return "the records were switched off";
        return OldExportLeftAlone();
      });
  if (child.output == "skip") GTEST_SKIP() << "no limit of this kind can be set here";
  EXPECT_EQ(child.exit_code, 0);
  EXPECT_EQ(child.output, "");
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ExportLimitTest,
    ::testing::Values(LimitCase{"full_disk", records::ExportFailure::kDiskFull, FillableDisk},
                      LimitCase{"file_size_limit", records::ExportFailure::kTooLarge,
                                FileSizeLimit}),
    [](const auto& info) { return std::string(info.param.name); });

// Anything but a regular file or a new name is refused at once: never opened, so a FIFO cannot
// hang the game and a device is never written.
struct OddTargetCase {
  const char* name;
  void (*make)(const std::filesystem::path& target, const std::filesystem::path& folder);
  std::filesystem::file_type left;  // what the target still is afterwards, links followed
};

void PrintTo(const OddTargetCase& c, std::ostream* out) { *out << c.name; }

class OddTargetTest : public ::testing::TestWithParam<OddTargetCase> {};

TEST_P(OddTargetTest, IsRefusedAtOnce) {
  settings_test::TempDir dir;
  {
    RecordsStore store(dir / "records.sqlite3");
    records_test::RecordChecks(store, 10, "odd");
  }
  const auto target = dir / "export.csv";
  GetParam().make(target, dir.path());
  const settings_test::ChildResult child =
      settings_test::RunInChild(settings_test::RunAs::kSameUser, [&]() -> std::string {
        ::alarm(10);  // a hang ends the child, and the test fails
        RecordsStore store(dir / "records.sqlite3");
        const records::ExportResult result = store.ExportChecksCsv(target);
        if (result.failure != records::ExportFailure::kNotRegularFile) return Describe(result);
        return {};
      });
  EXPECT_EQ(child.exit_code, 0) << "the export hung or crashed";
  EXPECT_EQ(child.output, "");
  EXPECT_EQ(std::filesystem::status(target).type(), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, OddTargetTest,
    ::testing::Values(OddTargetCase{"fifo",
                                    [](const auto& target, const auto&) {
                                      ::mkfifo(target.c_str(), 0600);
                                    },
                                    std::filesystem::file_type::fifo},
                      OddTargetCase{"folder",
                                    [](const auto& target, const auto&) {
                                      std::filesystem::create_directory(target);
                                    },
                                    std::filesystem::file_type::directory},
                      OddTargetCase{"link_to_fifo",
                                    [](const auto& target, const auto& folder) {
                                      ::mkfifo((folder / "fifo").c_str(), 0600);
                                      std::filesystem::create_symlink(folder / "fifo", target);
                                    },
                                    std::filesystem::file_type::fifo},
                      OddTargetCase{"link_to_device",
                                    [](const auto& target, const auto&) {
                                      std::filesystem::create_symlink("/dev/null", target);
                                    },
                                    std::filesystem::file_type::character}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvExportTest, AMissingFolderIsNamed) {
  settings_test::TempDir dir;
  RecordsStore store(dir / "records.sqlite3");
  const records::ExportResult result = store.ExportChecksCsv(dir / "missing" / "export.csv");
  EXPECT_EQ(result.failure, records::ExportFailure::kNoFolder) << Describe(result);
  EXPECT_EQ(result.where, dir / "missing");
}

}  // namespace
}  // namespace zunoria
