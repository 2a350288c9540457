// A file of every earlier version opens as the current one, keeping what it holds; a file of a
// newer game is left exactly as it is.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "records/records_store.h"
#include "records/schema.h"
#include "tests/records/store_test_support.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using records::RecordsStore;
using records_test::At;
using records_test::RawFile;
using records_test::RecordChecks;

// Puts a database file into a chosen starting state, opens it with RecordsStore and inspects the
// result through a separate RawFile connection. States the store can bring up to date must end
// with the same schema as a newly made file and keep their records. Files whose version number is
// foreign must stay byte for byte the same, with no file added beside them, even when the store is
// asked to record and read.
std::string FixtureSql(const char* name) {
  std::ifstream in(std::filesystem::path(ZUNORIA_RECORDS_FIXTURES) / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The tables and indexes as SQLite keeps their definitions, in one text.
std::string SchemaOf(const std::filesystem::path& file) {
  // Sorting by type and name makes the text independent of the order of creation. The ifnull
  // matters because SQLite's automatic indexes have no SQL: joining a NULL would make the whole
  // entry NULL, and group_concat would leave it out.
  return RawFile(file).Text(
      "SELECT group_concat(type || ' ' || name || ': ' || ifnull(sql, ''), char(10)) FROM "
      "(SELECT * FROM sqlite_schema ORDER BY type, name)");
}

struct MigrationCase {
  const char* name;
  // Puts the starting file at the given path, or does nothing when the store should begin without
  // one.
  std::function<void(const std::filesystem::path&)> make;
  int questions = 0;  // what the file held before
  // Empty when the file holds no finished attack, which is not the same as a best count of 0.
  std::optional<int> best;
};

void PrintTo(const MigrationCase& c, std::ostream* out) { *out << c.name; }

class MigrationTest : public ::testing::TestWithParam<MigrationCase> {
 protected:
  settings_test::TempDir dir_;
  // Built from dir_, so it must be declared after it: members are initialised in the order of
  // declaration.
  std::filesystem::path file_ = dir_ / "records.sqlite3";
};

TEST_P(MigrationTest, OpensAsTheCurrentVersionKeepingWhatItHeld) {
  const MigrationCase& c = GetParam();
  c.make(file_);
  // A database made from nothing by the same code, kept as the model for the schema comparison at
  // the end.
  const auto fresh = dir_ / "fresh.sqlite3";
  { RecordsStore(fresh).Flush(); }
  {
    RecordsStore store(file_);
    store.Flush();
    ASSERT_TRUE(store.availability().available()) << store.availability().detail;
    EXPECT_TRUE(store.availability().set_aside.empty());
    const auto statistics = store.ReadStatistics(At(0));
    EXPECT_EQ(statistics.questions_dealt, c.questions);
    EXPECT_EQ(store.BestAttackCount(), c.best);
    // Migrated tables must also accept new records, not just be readable.
    RecordChecks(store, 3, "after");
  }
  // Opened after the block above has destroyed the store, so this reads what was left in the file.
  RawFile raw(file_);
  EXPECT_EQ(raw.Integer("PRAGMA user_version"), records::kSchemaVersion);
  // The version_0 file starts in rollback-journal mode, so opening it has to switch the mode as
  // well.
  EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
  // RecordChecks dealt one question of its own: the version_1 file goes from 5 to 6.
  EXPECT_EQ(raw.Integer("SELECT COUNT(*) FROM questions"), c.questions + 1);
  // However it came to the current version, the file is laid out as a new one.
  EXPECT_EQ(SchemaOf(file_), SchemaOf(fresh));
}

// A missing file, a file of zero bytes and a database with a header but no tables are three
// different starts for SQLite; all must end as an empty current file.
INSTANTIATE_TEST_SUITE_P(
    Versions, MigrationTest,
    ::testing::Values(
        MigrationCase{"no_file", [](const auto&) {}, 0, std::nullopt},
        MigrationCase{"empty_file", [](const auto& file) { settings_test::WriteBytes(file, ""); },
                      0, std::nullopt},
        MigrationCase{"version_0_database",
                      [](const auto& file) {
                        // A real database file, in the rollback-journal mode SQLite starts in.
                        RawFile(file).Execute("CREATE TABLE t (x); DROP TABLE t;");
                      },
                      0, std::nullopt},
        MigrationCase{"version_1",
                      [](const auto& file) { RawFile(file).Execute(FixtureSql("records-v1.sql")); },
                      5, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MigrationTest, AVersion1FileReadsBackWhole) {
  settings_test::TempDir dir;
  const auto file = dir / "records.sqlite3";
  RawFile(file).Execute(FixtureSql("records-v1.sql"));
  RecordsStore store(file);
  const auto statistics = store.ReadStatistics(At(0));
  EXPECT_EQ(statistics.questions_solved, 3);
  EXPECT_EQ(statistics.hint_steps, 2);
  EXPECT_EQ(statistics.example_openings, 1);
  EXPECT_EQ(statistics.attacks_finished, 1);
  const auto review = store.Review(records::AttackId{1});
  ASSERT_EQ(review.size(), 3u);
  EXPECT_EQ(review[0].answer, "(6-1)*8/4");
  // The third question was missed, yet its time of 48 seconds must still come out of the migrated
  // file.
  EXPECT_FALSE(review[2].solved);
  EXPECT_EQ(review[2].seconds, 48.0);
  EXPECT_EQ(store.FoundAnswers("4321").size(), 2u);
}

// Today's five and the attacks of a version 1 file keep the days they had in the zone the file
// was brought up to date in, wherever it is read afterwards.
TEST(MigrationTest, AVersion1FileKeepsItsDaysInAnotherZone) {
  settings_test::TempDir dir;
  const auto file = dir / "records.sqlite3";
  {
    RawFile raw(file);
    raw.Execute(FixtureSql("records-v1.sql"));
    // 23:30 on the 20th nine hours east of UTC (14:30 UTC): today's five solved and an attack.
    raw.Execute(
        "INSERT INTO questions (id, digits, digit_set, dealt_ms, mode) "
        "VALUES (100, '1234', '1234', 1797777000000, 'daily_five');"
        "INSERT INTO checks (question_id, checked_ms, answer, verdict, correct, seconds) "
        "VALUES (100, 1797777003000, '1+2+3+4', '正解', 1, 3.0);"
        "INSERT INTO attacks VALUES (3, 1797777000000, 1797777060000, 4);");
  }
  {
    records_test::ScopedZone home("JST-9");
    RecordsStore(file).Flush();
  }
  // Thirteen hours east of UTC both were on the 21st.
  records_test::ScopedZone away("NZST-13");
  RecordsStore store(file);
  const auto solved = store.SolvedByDay(records::mode::kDailyFive);
  ASSERT_EQ(solved.size(), 1u);
  EXPECT_EQ(solved[0].date, "2026-12-20");
  const auto days = store.ReadStatistics(At(0)).attacks_by_date;
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0].date, "2026-12-20");
  EXPECT_EQ(days[0].attacks, 2);
}

struct ForeignCase {
  const char* name;
  int version;
  records::Problem problem;
  const char* reason;  // what the player is told the file is
};

void PrintTo(const ForeignCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kNewer = "新しい版の Zunoria が作った記録ファイルです";

class ForeignVersionTest : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignVersionTest, IsLeftAsItIs) {
  settings_test::TempDir dir;
  const auto file = dir / "records.sqlite3";
  RawFile(file).Execute(
      "CREATE TABLE future (x); INSERT INTO future VALUES (1); "
      "PRAGMA user_version = " +
      std::to_string(GetParam().version));
  const std::string bytes = settings_test::ReadBytes(file);
  int told = 0;
  {
    RecordsStore store(file, {.on_unavailable = [&](const auto&) { ++told; }});
    RecordChecks(store, 3, "new");
    store.Flush();
    EXPECT_EQ(store.availability().problem, GetParam().problem);
    EXPECT_EQ(records::DescribeForPlayer(store.availability()),
              std::string("記録を保存できません（") + GetParam().reason + "（版 " +
                  std::to_string(GetParam().version) + "））。");
    EXPECT_TRUE(store.ReadStatistics(At(0)).top_attacks.empty());
  }
  EXPECT_EQ(told, 1);
  EXPECT_EQ(settings_test::ReadBytes(file), bytes);
  // Beside it only the empty lock file every copy shares, never a log or a set-aside copy.
  EXPECT_EQ(settings_test::EntryNames(dir.path()),
            (std::vector<std::string>{"records.sqlite3", "records.sqlite3.lock"}));
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ForeignVersionTest,
    ::testing::Values(ForeignCase{"newer", records::kSchemaVersion + 1,
                                  records::Problem::kNewerVersion, kNewer},
                      ForeignCase{"far_newer", 99, records::Problem::kNewerVersion, kNewer},
                      ForeignCase{"negative", -1, records::Problem::kUnknownVersion,
                                  "どの版の Zunoria のものでもない記録ファイルです"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zunoria
