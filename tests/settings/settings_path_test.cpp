// Where the settings file lies: beside the executable, or in the user's configuration folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "settings/settings_file.h"
#include "settings/settings_path.h"
#include "settings/settings_record.h"
#include "tests/settings/child_process.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using settings_path::ConfigEnvironment;
using settings_path::SettingsPathFor;
using settings_test::ChildResult;
using settings_test::RunAs;
using settings_test::RunInChild;
using settings_test::TempDir;

enum class Who {
  kAnyone,
  // Runs only as root, for whom the executable's system folder is writable: the case where
  // writability alone would put the file beside the executable.
  kRoot,
};

struct PathCase {
  const char* name;
  // "$T" stands for the test's scratch directory, whose "bin", "unpacked", "prefix/games",
  // "usr/games" and "other/games" folders exist and are writable; "other" holds the file an
  // installation puts beside the game's folder.
  std::string executable;
  std::string xdg_config_home;
  std::string home;
  std::string expected;
  // The folder the build installs into; by default one that none of the executables is in.
  std::string install_bindir = "$T/prefix/installed";
  Who who = Who::kAnyone;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

std::string Expand(std::string text, const std::filesystem::path& root) {
  if (text.starts_with("$T")) text.replace(0, 2, root.string());
  return text;
}

class SettingsPathTest : public ::testing::TestWithParam<PathCase> {
 protected:
  TempDir dir_;
};

TEST_P(SettingsPathTest, ChoosesTheLocation) {
  for (const char* folder : {"bin", "unpacked", "prefix/games", "usr/games", "other/games"}) {
    std::filesystem::create_directories(dir_ / folder);
  }
  // What an installation with another prefix leaves beside the game's folder.
  const std::filesystem::path installed_file =
      dir_ / "other" / "games" / settings_path::BuiltInstallLayout().installed_file;
  std::filesystem::create_directories(installed_file.parent_path());
  std::ofstream(installed_file) << "<component/>\n";
  const PathCase& c = GetParam();
  const std::filesystem::path executable = Expand(c.executable, dir_.path());
  if (c.who == Who::kRoot) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root";
    ASSERT_EQ(::faccessat(AT_FDCWD, executable.parent_path().c_str(), W_OK, AT_EACCESS), 0)
        << executable.parent_path() << " is not writable for root here";
  }
  const ConfigEnvironment environment{Expand(c.xdg_config_home, dir_.path()),
                                      Expand(c.home, dir_.path())};
  const settings_path::InstallLayout layout{Expand(c.install_bindir, dir_.path()),
                                            settings_path::BuiltInstallLayout().installed_file};
  EXPECT_EQ(SettingsPathFor(executable, environment, layout),
            std::filesystem::path(Expand(c.expected, dir_.path())));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsPathTest,
    ::testing::Values(
        PathCase{"beside_the_executable", "$T/bin/zunoria", "$T/xdg", "$T/home",
                 "$T/bin/zunoria.ini"},
        PathCase{"extension_replaced", "$T/bin/zunoria.bin", "$T/xdg", "$T/home",
                 "$T/bin/zunoria.ini"},
        PathCase{"renamed_executable", "$T/bin/ten", "$T/xdg", "$T/home", "$T/bin/ten.ini"},
        PathCase{"executable_replaced_while_running", "$T/bin/zunoria (deleted)", "", "",
                 "$T/bin/zunoria.ini"},
        PathCase{"directory_gone_uses_xdg", "$T/gone/zunoria", "$T/xdg", "$T/home",
                 "$T/xdg/zunoria/zunoria.ini"},
        PathCase{"xdg_unset_uses_home", "$T/gone/zunoria", "", "$T/home",
                 "$T/home/.config/zunoria/zunoria.ini"},
        PathCase{"relative_xdg_ignored", "$T/gone/zunoria", "rel/xdg", "$T/home",
                 "$T/home/.config/zunoria/zunoria.ini"},
        PathCase{"unknown_executable_uses_xdg", "", "$T/xdg", "$T/home",
                 "$T/xdg/zunoria/zunoria.ini"},
        PathCase{"nowhere_else_stays_beside", "$T/gone/zunoria", "", "", "$T/gone/zunoria.ini"},
        PathCase{"unpacked_copy_beside", "$T/unpacked/zunoria", "$T/xdg", "$T/home",
                 "$T/unpacked/zunoria.ini"},
        // Installed copies: never beside the executable, although these folders are writable.
        PathCase{"install_bindir_uses_xdg", "$T/prefix/games/zunoria", "$T/xdg", "$T/home",
                 "$T/xdg/zunoria/zunoria.ini", "$T/prefix/games"},
        PathCase{"install_bindir_spelt_loosely", "$T/prefix/games/zunoria", "", "$T/home",
                 "$T/home/.config/zunoria/zunoria.ini", "$T/prefix/./installed/../games/"},
        PathCase{"install_bindir_through_a_link", "$T/prefix/games/zunoria", "$T/xdg", "",
                 "$T/xdg/zunoria/zunoria.ini", "$T/bin/../prefix/games"},
        PathCase{"installed_with_another_prefix", "$T/other/games/zunoria", "$T/xdg", "",
                 "$T/xdg/zunoria/zunoria.ini"},
        PathCase{"system_prefix_names_whole_folders", "$T/usr/games/zunoria", "$T/xdg", "",
                 "$T/usr/games/zunoria.ini"},
        PathCase{"installed_without_home_keeps_nothing", "$T/prefix/games/zunoria", "", "", "",
                 "$T/prefix/games"},
        PathCase{"usr_games", "/usr/games/zunoria", "$T/xdg", "", "$T/xdg/zunoria/zunoria.ini"},
        PathCase{"usr_local_bin", "/usr/local/bin/zunoria", "$T/xdg", "",
                 "$T/xdg/zunoria/zunoria.ini"},
        PathCase{"opt", "/opt/zunoria/bin/zunoria", "", "$T/home",
                 "$T/home/.config/zunoria/zunoria.ini"},
        PathCase{"usr_without_home_keeps_nothing", "/usr/games/zunoria", "", "", ""},
        // The reported fault: as root, /usr/bin is writable and got a zunoria.ini.
        PathCase{"root_usr_bin", "/usr/bin/zunoria", "", "/root",
                 "/root/.config/zunoria/zunoria.ini", "/usr/local/games", Who::kRoot},
        PathCase{"root_install_bindir", "$T/prefix/games/zunoria", "", "/root",
                 "/root/.config/zunoria/zunoria.ini", "$T/prefix/games", Who::kRoot},
        PathCase{"root_build_tree_beside", "$T/bin/zunoria", "", "/root", "$T/bin/zunoria.ini",
                 "/usr/local/games", Who::kRoot}),
    [](const auto& info) { return std::string(info.param.name); });

class ConfigDirectoryTest : public ::testing::Test {
 protected:
  TempDir dir_;
};

// An installed copy in a system directory: root may write anywhere, so this runs as nobody.
TEST_F(ConfigDirectoryTest, UnwritableExecutableDirectoryUsesXdg) {
  std::filesystem::create_directory(dir_ / "bin");
  ASSERT_EQ(::chmod((dir_ / "bin").c_str(), 0555), 0);
  const ChildResult child = RunInChild(RunAs::kUnprivilegedUser, [&] {
    return SettingsPathFor(dir_ / "bin" / "zunoria", {(dir_ / "xdg").string(), ""}).string();
  });
  if (child.could_not_drop_root) GTEST_SKIP() << "cannot switch from root to nobody here";
  ASSERT_EQ(child.exit_code, 0);
  EXPECT_EQ(child.output, (dir_ / "xdg" / "zunoria" / "zunoria.ini").string());
}

TEST_F(ConfigDirectoryTest, MissingDirectoriesAreCreatedPrivate) {
  const settings_test::ScopedUmask umask(022);
  std::filesystem::create_directory(dir_ / "home");
  ASSERT_EQ(::chmod((dir_ / "home").c_str(), 0751), 0);
  settings_path::CreateMissingDirectories(dir_ / "home" / ".config" / "zunoria");
  EXPECT_EQ(settings_test::StatOf(dir_ / "home").st_mode & 07777, 0751u);
  EXPECT_EQ(settings_test::StatOf(dir_ / "home" / ".config").st_mode & 07777, 0700u);
  EXPECT_EQ(settings_test::StatOf(dir_ / "home" / ".config" / "zunoria").st_mode & 07777, 0700u);
}

// The game's own settings, from the real executable path to the file, whose folder the first
// save makes. Runs only where the test binary's directory is not writable for the child (as
// root: for nobody), so the real settings path beside it is never touched.
TEST_F(ConfigDirectoryTest, GameSettingsGoToXdgWhenTheExecutableDirectoryIsLocked) {
  const std::filesystem::path xdg = dir_ / "xdg";
  std::filesystem::create_directory(xdg);
  settings_test::GiveToUnprivilegedUser(xdg);  // the player's own configuration folder
  const ChildResult child = RunInChild(RunAs::kUnprivilegedUser, [&]() -> std::string {
    ::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
    const std::filesystem::path path = SettingsFilePath();
    if (path != xdg / "zunoria" / "zunoria.ini") return "beside:" + path.string();
    const SettingsRecord before = LoadSettings(path);
    if (std::filesystem::exists(xdg / "zunoria")) return "reading created the directory";
    SaveBestCount(path, 12);
    SaveSettings(path, {.xpos = "-15", .ypos = "30", .max = 12});
    const SettingsRecord after = LoadSettings(path);
    return before.xpos + std::to_string(before.max) + "|" + after.xpos + "," + after.ypos + "," +
           std::to_string(after.max);
  });
  if (child.could_not_drop_root) GTEST_SKIP() << "cannot switch from root to nobody here";
  ASSERT_EQ(child.exit_code, 0);
  if (child.output.starts_with("beside:")) {
    GTEST_SKIP() << "the test binary's directory is writable, the file would go to "
                 << child.output.substr(7);
  }
  EXPECT_EQ(child.output, "0|-15,30,12");
  EXPECT_EQ(settings_test::ReadBytes(xdg / "zunoria" / "zunoria.ini"),
            "[Data]\r\nMAX=12\r\nXPOS=-15\r\nYPOS=30\r\n");
  EXPECT_EQ(settings_test::StatOf(xdg / "zunoria").st_mode & 07777, 0700u);
}

}  // namespace
}  // namespace zunoria
