// Files and folders the settings code must leave alone although the kernel would let it write
// them: a symbolic link someone else planted, or one to someone else's file; a folder that
// belongs to another user (root run with a user's HOME); a file made read-only, when root runs
// the game. Each case runs a copy of the settings code as the user it is about, so these need
// root, who alone can be two users.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "settings/settings_record.h"
#include "tests/settings/child_process.h"
#include "tests/settings/temp_dir.h"
#include "tests/settings/tool_run.h"

namespace zunoria {
namespace {

namespace fs = std::filesystem;
using settings_test::GiveTo;
using settings_test::kPlayer;
using settings_test::kSaveTool;
using settings_test::kStranger;
using settings_test::LineCount;
using settings_test::ReadBytes;
using settings_test::RunTool;
using settings_test::StatOf;
using settings_test::TempDir;
using settings_test::ToolRun;
using settings_test::WriteBytes;

// What a planted link would have the game overwrite: a file of the player's that is no
// settings file, though it holds a best count to show whether it was read.
const std::string kVictim = "Host *\n  IdentityFile ~/.ssh/id_ed25519\n[Data]\r\nMAX=7\r\n";

enum class Runner { kPlayer, kRoot };
enum class Owner { kRunner, kStranger };
enum class Aim { kFile, kNothing };

uid_t UidOf(Runner runner) { return runner == Runner::kRoot ? 0 : kPlayer; }

std::optional<uid_t> RunAsOf(Runner runner) {
  if (runner == Runner::kRoot) return std::nullopt;
  return kPlayer;
}

// Every entry under a folder with what would show a change: a new inode, time, size or text.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const struct stat info = StatOf(entry.path());
    std::ostringstream state;
    state << info.st_ino << " " << std::oct << info.st_mode << std::dec << " " << info.st_uid << " "
          << info.st_mtim.tv_sec << "." << info.st_mtim.tv_nsec;
    if (S_ISLNK(info.st_mode)) state << " -> " << fs::read_symlink(entry.path()).string();
    if (S_ISREG(info.st_mode)) state << " " << ReadBytes(entry.path());
    entries[entry.path().lexically_relative(folder).string()] = state.str();
  }
  return entries;
}

struct LinkCase {
  const char* name;
  Runner runner;
  Owner link;    // who made the link at the settings path
  Owner target;  // whose is the file it points at
  Aim aim;
  bool followed;  // the dotfiles case: the user's own link to the user's own file
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class PlantedLinkTest : public ::testing::TestWithParam<LinkCase> {
 protected:
  TempDir dir_;
};

// The settings file lies in a folder anyone may write, as /tmp (sticky) is; the link there
// points into the runner's own folder, so that only the rule on links can stop the write.
TEST_P(PlantedLinkTest, OnlyTheUsersOwnLinkToTheirOwnFileIsFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to make files of two users";
  const LinkCase& c = GetParam();
  const uid_t runner = UidOf(c.runner);
  const fs::path shared = dir_ / "shared";
  const fs::path home = dir_ / "home";
  fs::create_directory(shared);
  fs::create_directory(home);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  ASSERT_TRUE(GiveTo(home, runner));
  const fs::path victim = home / "config";
  if (c.aim == Aim::kFile) {
    WriteBytes(victim, kVictim);
    // Writable for the runner by its bits, whoever owns it.
    ASSERT_EQ(::chmod(victim.c_str(), c.target == Owner::kRunner ? 0644 : 0666), 0);
    ASSERT_TRUE(GiveTo(victim, c.target == Owner::kRunner ? runner : kStranger));
  }
  const fs::path link = shared / "zunoria.ini";
  fs::create_symlink(victim, link);
  ASSERT_TRUE(GiveTo(link, c.link == Owner::kRunner ? runner : kStranger));
  const auto before = Snapshot(dir_.path());

  const ToolRun run = RunTool({kSaveTool, link.string(), "12"}, RunAsOf(c.runner));

  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), victim);
  if (!c.followed) {
    EXPECT_EQ(run.out, "read=0 saved=12 busy=0\n");  // not even read through
    EXPECT_EQ(Snapshot(dir_.path()), before);
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    return;
  }
  EXPECT_EQ(run.err, "");
  if (c.aim == Aim::kFile) {
    EXPECT_EQ(run.out, "read=7 saved=12 busy=0\n");
    EXPECT_EQ(ReadBytes(victim),
              "Host *\n  IdentityFile ~/.ssh/id_ed25519\n"
              "[Data]\r\nMAX=12\r\nXPOS=15\nYPOS=30\n");  // the file's first line end
  } else {
    EXPECT_EQ(run.out, "read=0 saved=12 busy=0\n");
    EXPECT_EQ(ReadBytes(victim), "[Data]\r\nXPOS=15\r\nYPOS=30\r\nMAX=12\r\n");
  }
  EXPECT_EQ(StatOf(victim).st_uid, runner);
  EXPECT_EQ(settings_test::EntryNames(shared), std::vector<std::string>{"zunoria.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    Links, PlantedLinkTest,
    ::testing::Values(LinkCase{"player_strangers_link_to_the_players_file", Runner::kPlayer,
                               Owner::kStranger, Owner::kRunner, Aim::kFile, false},
                      LinkCase{"player_strangers_link_to_nothing", Runner::kPlayer,
                               Owner::kStranger, Owner::kRunner, Aim::kNothing, false},
                      LinkCase{"player_own_link_to_a_strangers_file", Runner::kPlayer,
                               Owner::kRunner, Owner::kStranger, Aim::kFile, false},
                      LinkCase{"player_own_link_to_the_players_file", Runner::kPlayer,
                               Owner::kRunner, Owner::kRunner, Aim::kFile, true},
                      LinkCase{"player_own_link_to_nothing_yet", Runner::kPlayer, Owner::kRunner,
                               Owner::kRunner, Aim::kNothing, true},
                      LinkCase{"root_strangers_link_to_roots_file", Runner::kRoot, Owner::kStranger,
                               Owner::kRunner, Aim::kFile, false},
                      LinkCase{"root_strangers_link_to_nothing", Runner::kRoot, Owner::kStranger,
                               Owner::kRunner, Aim::kNothing, false},
                      LinkCase{"root_own_link_to_a_strangers_file", Runner::kRoot, Owner::kRunner,
                               Owner::kStranger, Aim::kFile, false},
                      LinkCase{"root_own_link_to_roots_file", Runner::kRoot, Owner::kRunner,
                               Owner::kRunner, Aim::kFile, true},
                      LinkCase{"root_own_link_to_nothing_yet", Runner::kRoot, Owner::kRunner,
                               Owner::kRunner, Aim::kNothing, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A chain of links is followed only while every link in it is the user's.
TEST(LinkChainTest, AStrangersLinkAnywhereInTheChainStopsIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to make files of two users";
  TempDir dir;
  ASSERT_TRUE(GiveTo(dir.path(), kPlayer));
  const fs::path victim = dir / "victim";
  WriteBytes(victim, kVictim);
  ASSERT_TRUE(GiveTo(victim, kPlayer));
  fs::create_symlink(victim, dir / "middle");
  fs::create_symlink(dir / "middle", dir / "zunoria.ini");
  ASSERT_TRUE(GiveTo(dir / "middle", kStranger));
  ASSERT_TRUE(GiveTo(dir / "zunoria.ini", kPlayer));
  const ToolRun run = RunTool({kSaveTool, (dir / "zunoria.ini").string(), "12"}, kPlayer);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "read=0 saved=12 busy=0\n");
  EXPECT_EQ(ReadBytes(victim), kVictim);
  EXPECT_EQ(LineCount(run.err), 1) << run.err;
}

enum class Present { kNothing, kConfigFolder, kGameFolder, kFile };

struct HomeCase {
  const char* name;
  Runner runner;
  Present present;  // what the home folder, the player's, already holds
};

void PrintTo(const HomeCase& c, std::ostream* out) { *out << c.name; }

class ForeignHomeTest : public ::testing::TestWithParam<HomeCase> {
 protected:
  TempDir dir_;
};

// sudo -E: root with the player's HOME must leave the player's folders as they are; the
// player's own run makes them as ever.
TEST_P(ForeignHomeTest, NoFolderNorFileIsMadeInAnotherUsersFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to make files of two users";
  const HomeCase& c = GetParam();
  const fs::path home = dir_ / "home";
  const fs::path file = home / ".config" / "zunoria" / "zunoria.ini";
  fs::create_directory(home);
  if (c.present >= Present::kConfigFolder) fs::create_directory(home / ".config");
  if (c.present >= Present::kGameFolder) fs::create_directory(file.parent_path());
  if (c.present >= Present::kFile) WriteBytes(file, "[Data]\r\nMAX=7\r\n");
  for (const auto& entry : fs::recursive_directory_iterator(home)) {
    ASSERT_TRUE(GiveTo(entry.path(), kPlayer));
  }
  ASSERT_TRUE(GiveTo(home, kPlayer));
  const auto before = Snapshot(dir_.path());

  const ToolRun run = RunTool({kSaveTool, file.string(), "2"}, RunAsOf(c.runner));

  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string stored = c.present == Present::kFile ? "7" : "0";
  // The best count stored there still counts, as the player's own copy would see it.
  EXPECT_EQ(run.out, "read=" + stored + " saved=" + (stored == "7" ? "7" : "2") + " busy=0\n");
  if (c.runner == Runner::kRoot) {
    EXPECT_EQ(Snapshot(dir_.path()), before);
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    return;
  }
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(StatOf(file).st_uid, kPlayer);
  EXPECT_EQ(StatOf(file.parent_path()).st_uid, kPlayer);
  EXPECT_NE(ReadBytes(file).find(stored == "7" ? "MAX=7" : "MAX=2"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Homes, ForeignHomeTest,
    ::testing::Values(HomeCase{"root_empty_home", Runner::kRoot, Present::kNothing},
                      HomeCase{"root_config_folder_only", Runner::kRoot, Present::kConfigFolder},
                      HomeCase{"root_game_folder_no_file", Runner::kRoot, Present::kGameFolder},
                      HomeCase{"root_players_file", Runner::kRoot, Present::kFile},
                      HomeCase{"player_empty_home", Runner::kPlayer, Present::kNothing},
                      HomeCase{"player_own_file", Runner::kPlayer, Present::kFile}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadOnlyCase {
  const char* name;
  bool players_file;  // else root's own
  mode_t mode;
  bool written;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }

class RootReadOnlyTest : public ::testing::TestWithParam<ReadOnlyCase> {
 protected:
  TempDir dir_;
  fs::path file_ = dir_ / "zunoria.ini";
};

// Root passes every access check; the file's bits say what its user meant, and bind root as
// they would bind the user without privileges.
TEST_P(RootReadOnlyTest, TheModeBitsDecide) {
  if (::geteuid() != 0) GTEST_SKIP() << "about root";
  const ReadOnlyCase& c = GetParam();
  const std::string before = "[Data]\r\nMAX=7\r\n";
  WriteBytes(file_, before);
  ASSERT_EQ(::chmod(file_.c_str(), c.mode), 0);
  if (c.players_file) {
    ASSERT_TRUE(GiveTo(file_, kPlayer));
  }
  const struct stat old = StatOf(file_);
  EXPECT_EQ(SaveSettings(file_, {"15", "30", 2}).best, 7);
  if (c.written) {
    EXPECT_EQ(ReadBytes(file_), "[Data]\r\nMAX=7\r\nXPOS=15\r\nYPOS=30\r\n");
    EXPECT_EQ(StatOf(file_).st_mode & 07777, c.mode);
    EXPECT_EQ(StatOf(file_).st_uid, old.st_uid);
    return;
  }
  EXPECT_EQ(ReadBytes(file_), before);
  EXPECT_EQ(StatOf(file_).st_ino, old.st_ino);
  EXPECT_EQ(settings_test::EntryNames(dir_.path()), std::vector<std::string>{"zunoria.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RootReadOnlyTest,
    ::testing::Values(ReadOnlyCase{"roots_0444", false, 0444, false},
                      ReadOnlyCase{"roots_0400", false, 0400, false},
                      ReadOnlyCase{"roots_0464_group_may_but_not_root", false, 0464, false},
                      ReadOnlyCase{"roots_0644", false, 0644, true},
                      ReadOnlyCase{"players_0444", true, 0444, false},
                      ReadOnlyCase{"players_0644_not_for_others", true, 0644, false},
                      ReadOnlyCase{"players_0666", true, 0666, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zunoria
