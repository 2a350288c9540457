// Where the records file lies: by the settings file's rule, in the user's data folder.
#include <gtest/gtest.h>

#include "records/records_store.h"
#include "settings/settings_path.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

// One row of the table below. All the fields are text and filled by position, so a swapped pair
// still compiles; keep the order when adding a row.
struct PathCase {
  const char* name;
  // "$T" stands for the test's scratch directory, whose "bin" folder exists and is writable.
  std::string executable;
  // Empty and relative values go to DataPathFor as they are; both must lead to the folder under
  // home, if home is given.
  std::string xdg_data_home;
  std::string home;
  // Empty when no place is left: neither a data folder nor a home.
  std::string expected;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

// Replaces a leading "$T" alone: with root /tmp/x, "$T/bin" becomes /tmp/x/bin, while "rel/data"
// and the empty string pass through unchanged.
std::string Expand(std::string text, const std::filesystem::path& root) {
  if (text.starts_with("$T")) text.replace(0, 2, root.string());
  return text;
}

class RecordsPathTest : public ::testing::TestWithParam<PathCase> {
 protected:
  settings_test::TempDir dir_;
};

TEST_P(RecordsPathTest, ChoosesTheLocation) {
  // bin is the one folder made here; $T/gone stays absent, which is what sends its row to the data
  // folder.
  std::filesystem::create_directories(dir_ / "bin");
  const PathCase& c = GetParam();
  settings_path::ConfigEnvironment environment;
  // No expected path lies under this folder, so looking up the configuration variable by mistake
  // would fail the test.
  environment.xdg_config_home = Expand("$T/config", dir_.path());
  environment.home = Expand(c.home, dir_.path());
  environment.xdg_data_home = Expand(c.xdg_data_home, dir_.path());
  const settings_path::InstallLayout layout{dir_ / "prefix" / "games",
                                            settings_path::BuiltInstallLayout().installed_file};
  EXPECT_EQ(settings_path::DataPathFor(Expand(c.executable, dir_.path()), records::kRecordsFileName,
                                       environment, layout),
            std::filesystem::path(Expand(c.expected, dir_.path())));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordsPathTest,
    ::testing::Values(PathCase{"beside_the_executable", "$T/bin/zunoria", "$T/data", "$T/home",
                               "$T/bin/records.sqlite3"},
                      PathCase{"renamed_executable_same_name", "$T/bin/ten", "$T/data", "$T/home",
                               "$T/bin/records.sqlite3"},
                      PathCase{"installed_uses_xdg_data_home", "/usr/games/zunoria", "$T/data",
                               "$T/home", "$T/data/zunoria/records.sqlite3"},
                      PathCase{"installed_without_xdg_uses_local_share", "/usr/games/zunoria", "",
                               "$T/home", "$T/home/.local/share/zunoria/records.sqlite3"},
                      PathCase{"relative_xdg_ignored", "/usr/games/zunoria", "rel/data", "$T/home",
                               "$T/home/.local/share/zunoria/records.sqlite3"},
                      PathCase{"installed_in_the_configured_bindir", "$T/prefix/games/zunoria",
                               "$T/data", "", "$T/data/zunoria/records.sqlite3"},
                      PathCase{"installed_without_home_keeps_nothing", "/usr/games/zunoria", "", "",
                               ""},
                      PathCase{"folder_gone_uses_the_data_folder", "$T/gone/zunoria", "$T/data", "",
                               "$T/data/zunoria/records.sqlite3"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST does not use the fixture of the same name, so there is no scratch directory here:
// real process, real environment.
TEST(RecordsPathTest, TheRunningTestKeepsItsRecordsBesideItself) {
  std::error_code error;
  // With an error_code the call does not throw, and the next assertion stops the test before an
  // empty path is used.
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  ASSERT_FALSE(error);
  EXPECT_EQ(records::RecordsFilePath(), executable.parent_path() / "records.sqlite3");
}

}  // namespace
}  // namespace zunoria
