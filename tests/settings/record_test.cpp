// The game's settings record: the three values in one read and one replacement, the folder it
// makes, and a best count that no write lowers.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "settings/settings_file.h"
#include "settings/settings_record.h"
#include "tests/settings/child_process.h"
#include "tests/settings/replacements.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using settings_test::ReadBytes;
using settings_test::Replacements;
using settings_test::TempDir;
using settings_test::WriteBytes;

class RecordTest : public ::testing::Test {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_ / "zunoria.ini";
};

struct SaveCase {
  const char* name;
  std::optional<std::string> before;  // nullopt: no file
  SettingsRecord record;
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class SaveTest : public RecordTest, public ::testing::WithParamInterface<SaveCase> {};

// The bytes are those of the three single writes in the closing step's order, beside the
// record's one file, and they land with one replacement, or none when nothing changes.
TEST_P(SaveTest, OneReplacementLeavesWhatThreeSingleWritesWould) {
  const SaveCase& c = GetParam();
  const std::filesystem::path single = dir_ / "single.ini";
  if (c.before) {
    WriteBytes(file_, *c.before);
    WriteBytes(single, *c.before);
  }
  if (!c.record.xpos.empty()) PutIniValue(single, "Data", "XPOS", c.record.xpos);
  if (!c.record.ypos.empty()) PutIniValue(single, "Data", "YPOS", c.record.ypos);
  PutIniValue(single, "Data", "MAX", std::to_string(c.record.max));
  const bool changes = !c.before || ReadBytes(single) != *c.before;

  Replacements replacements(file_);
  ASSERT_TRUE(replacements.watching());
  EXPECT_EQ(SaveSettings(file_, c.record).best, c.record.max);
  EXPECT_EQ(ReadBytes(file_), ReadBytes(single));
  EXPECT_EQ(replacements.Count(), changes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveTest,
    ::testing::Values(
        SaveCase{"no_file", std::nullopt, {"3885", "5085", 0}},
        SaveCase{"empty_file", "", {"3885", "5085", 0}},
        SaveCase{
            "all_three_replaced", "[Data]\r\nXPOS=1\r\nYPOS=2\r\nMAX=3\r\n", {"1500", "750", 4}},
        SaveCase{
            "keys_in_another_order_and_lf", "[Data]\nMAX=3\nYPOS=2\nXPOS=1\n", {"1500", "750", 4}},
        SaveCase{"only_max_stored", "[Data]\r\nMAX=2\r\n", {"1500", "750", 4}},
        SaveCase{"other_sections_and_comments_stay",
                 "; mine\r\n[Other]\r\nXPOS=9\r\n[Data]\r\nXPOS=1\r\n; note\r\n\r\n[More]\r\nA=1",
                 {"1500", "750", 4}},
        SaveCase{"blanks_inside_the_brackets", "[ Data ]\r\nXPOS=1\r\n", {"1500", "750", 4}},
        SaveCase{
            "no_position_only_the_best", "[Data]\r\nXPOS=1\r\nYPOS=2\r\nMAX=3\r\n", {"", "", 4}},
        SaveCase{
            "nothing_changes", "[Data]\r\nXPOS=1500\r\nYPOS=750\r\nMAX=4\r\n", {"1500", "750", 4}},
        SaveCase{"unended_last_line", "[Data]\nXPOS=1", {"1500", "750", 4}},
        SaveCase{"a_best_no_count_is_replaced", "[Data]\nMAX=many\n", {"1500", "750", 4}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BestCase {
  const char* name;
  const char* stored;  // the file's MAX line
  std::int32_t saved;
  std::int32_t kept;         // what the save returns
  const char* stored_after;  // the file's MAX line afterwards
};

void PrintTo(const BestCase& c, std::ostream* out) { *out << c.name; }

class BestTest : public RecordTest, public ::testing::WithParamInterface<BestCase> {};

// Another copy of the game may have stored a better count since this one read the file.
TEST_P(BestTest, NoWriteLowersTheStoredBest) {
  const BestCase& c = GetParam();
  for (bool closing : {false, true}) {
    SCOPED_TRACE(closing ? "closing step" : "new best");
    const std::string before = std::string("[Data]\r\nXPOS=1\r\nYPOS=2\r\n") + c.stored + "\r\n";
    WriteBytes(file_, before);
    const std::int32_t kept =
        (closing ? SaveSettings(file_, {"1", "2", c.saved}) : SaveBestCount(file_, c.saved)).best;
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(ReadBytes(file_),
              std::string("[Data]\r\nXPOS=1\r\nYPOS=2\r\n") + c.stored_after + "\r\n");
    EXPECT_EQ(LoadSettings(file_).max, c.kept);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, BestTest,
    ::testing::Values(BestCase{"higher_is_written", "MAX=3", 5, 5, "MAX=5"},
                      BestCase{"lower_keeps_the_stored", "MAX=5", 3, 5, "MAX=5"},
                      BestCase{"zero_keeps_the_stored", "MAX=5", 0, 5, "MAX=5"},
                      BestCase{"equal_is_written", "MAX=5.0", 5, 5, "MAX=5"},
                      BestCase{"stored_fraction_counts_rounded", "MAX=7.5", 7, 8, "MAX=8"},
                      BestCase{"beyond_32_bits_is_no_count", "MAX=2147483648", 3, 3, "MAX=3"},
                      BestCase{"no_number_reads_as_zero", "MAX=many", 0, 0, "MAX=0"},
                      BestCase{"empty_is_no_count", "MAX=", 0, 0, "MAX=0"},
                      BestCase{"negative_is_raised", "MAX=-2", 0, 0, "MAX=0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Root passes every permission check, so the saves run as "nobody" when the tests run as root.
TEST_F(RecordTest, ReadOnlyFileIsLeftButItsBestStillCounts) {
  WriteBytes(file_, "[Data]\r\nMAX=9\r\n");
  ASSERT_EQ(::chmod(file_.c_str(), 0444), 0);
  settings_test::GiveToUnprivilegedUser(dir_.path());  // the folder would allow a rename
  settings_test::GiveToUnprivilegedUser(file_);
  const settings_test::ChildResult child =
      settings_test::RunInChild(settings_test::RunAs::kUnprivilegedUser, [&] {
        return std::to_string(SaveSettings(file_, {"1", "2", 3}).best) + "," +
               std::to_string(SaveBestCount(file_, 12).best);
      });
  if (child.could_not_drop_root) GTEST_SKIP() << "cannot switch from root to nobody here";
  ASSERT_EQ(child.exit_code, 0);
  EXPECT_EQ(child.output, "9,12");
  EXPECT_EQ(ReadBytes(file_), "[Data]\r\nMAX=9\r\n");
  EXPECT_EQ(settings_test::EntryNames(dir_.path()), std::vector<std::string>{"zunoria.ini"});
}

TEST_F(RecordTest, LoadReadsAllThreeAsTheGameDoes) {
  EXPECT_EQ(LoadSettings(file_).xpos, "");
  EXPECT_EQ(LoadSettings(file_).max, 0);
  WriteBytes(file_, "[ data ]\r\n xpos = -1200 \r\nYPOS=\"750\"\r\nMAX=6.5\r\n");
  const SettingsRecord record = LoadSettings(file_);
  EXPECT_EQ(record.xpos, "-1200");
  EXPECT_EQ(record.ypos, "750");
  EXPECT_EQ(record.max, 6);
}

// The window no longer makes the configuration folder; the first save does, private.
TEST_F(RecordTest, SavingMakesTheMissingFolderPrivate) {
  const settings_test::ScopedUmask umask(022);
  const std::filesystem::path nested = dir_ / "config" / "zunoria" / "zunoria.ini";
  EXPECT_EQ(SaveBestCount(nested, 4).best, 4);
  EXPECT_EQ(settings_test::StatOf(dir_ / "config").st_mode & 07777, 0700u);
  EXPECT_EQ(settings_test::StatOf(dir_ / "config" / "zunoria").st_mode & 07777, 0700u);
  EXPECT_EQ(ReadBytes(nested), "[Data]\r\nMAX=4\r\n");
  EXPECT_EQ(SaveSettings(dir_ / "other" / "zunoria.ini", {"1", "2", 0}).best, 0);
  EXPECT_EQ(ReadBytes(dir_ / "other" / "zunoria.ini"), "[Data]\r\nXPOS=1\r\nYPOS=2\r\nMAX=0\r\n");
}

// With unnamed temporaries, and with named ones as on a file system without those.
class ConcurrentWritersTest : public RecordTest, public ::testing::WithParamInterface<bool> {
 protected:
  settings_test::ScopedTemporaries temporaries_{GetParam()};
};

// Two copies of the game saving at once: each re-reads and writes in its turn, so the stored
// best only ever rises and ends at the highest either saved.
TEST_P(ConcurrentWritersTest, TwoWritersAtOnceNeverLowerTheBest) {
  constexpr int kSaves = 300;
  pid_t children[2];
  for (int copy = 0; copy < 2; ++copy) {
    children[copy] = ::fork();
    ASSERT_GE(children[copy], 0);
    if (children[copy] == 0) {
      for (int i = 1; i <= kSaves; ++i) {
        const std::int32_t best = 2 * i + copy;
        if (i % 2 == 0) {
          SaveBestCount(file_, best);
        } else {
          SaveSettings(file_, {std::to_string(i), std::to_string(copy), best});
        }
      }
      ::_exit(0);
    }
  }
  std::int32_t highest_seen = 0;
  int lowered = 0;
  for (int running = 2; running > 0;) {
    const std::int32_t now = LoadSettings(file_).max;
    lowered += now < highest_seen;
    highest_seen = std::max(highest_seen, now);
    for (pid_t& child : children) {
      int status = 0;
      if (child > 0 && ::waitpid(child, &status, WNOHANG) == child) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        child = 0;
        --running;
      }
    }
  }
  EXPECT_EQ(lowered, 0);
  EXPECT_EQ(LoadSettings(file_).max, 2 * kSaves + 1);
}

INSTANTIATE_TEST_SUITE_P(Temporaries, ConcurrentWritersTest, ::testing::Bool(),
                         [](const auto& info) {
                           return settings_test::TemporariesName(info.param);
                         });

}  // namespace
}  // namespace zunoria
