// Writes that fail or are cut short must leave the old file whole, and say nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <tuple>

#include "settings/bounded_file.h"
#include "settings/settings_file.h"
#include "settings/settings_record.h"
#include "tests/settings/child_process.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using settings_test::ChildResult;
using settings_test::EntryNames;
using settings_test::ReadBytes;
using settings_test::RunAs;
using settings_test::RunInChild;
using settings_test::TempDir;
using settings_test::WriteBytes;

const std::string kOld = "; kept\r\n[Data]\r\nXPOS=100\r\nYPOS=200\r\nMAX=3\r\n";

struct DeniedCase {
  const char* name;
  mode_t directory_mode;
  mode_t file_mode;
};

void PrintTo(const DeniedCase& c, std::ostream* out) { *out << c.name; }

// Each case with unnamed temporaries and with named ones.
class DeniedWriteTest : public ::testing::TestWithParam<std::tuple<DeniedCase, bool>> {
 protected:
  const DeniedCase& Case() const { return std::get<0>(GetParam()); }
  settings_test::ScopedTemporaries temporaries_{std::get<1>(GetParam())};
  TempDir dir_;
  std::filesystem::path folder_ = dir_ / "game";
  std::filesystem::path file_ = folder_ / "zunoria.ini";
};

// Root passes every permission check, so the write runs as "nobody" when the tests run as root.
TEST_P(DeniedWriteTest, WriteFailsSilentlyAndTheOldFileStays) {
  std::filesystem::create_directory(folder_);
  WriteBytes(file_, kOld);
  // The player's own folder and file, so that only the bits refuse the write.
  settings_test::GiveToUnprivilegedUser(folder_);
  settings_test::GiveToUnprivilegedUser(file_);
  ASSERT_EQ(::chmod(file_.c_str(), Case().file_mode), 0);
  ASSERT_EQ(::chmod(folder_.c_str(), Case().directory_mode), 0);

  const ChildResult child = RunInChild(RunAs::kUnprivilegedUser, [&] {
    PutIniValue(file_, "Data", "MAX", "99");
    PutIniValue(file_, "New", "KEY", "1");
    return GetIniValue(file_, "Data", "MAX");
  });
  if (child.could_not_drop_root) GTEST_SKIP() << "cannot switch from root to nobody here";

  ASSERT_EQ(child.exit_code, 0);
  EXPECT_EQ(child.output, "3");
  EXPECT_EQ(ReadBytes(file_), kOld);
  EXPECT_EQ(EntryNames(folder_), std::vector<std::string>{"zunoria.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    Permissions, DeniedWriteTest,
    ::testing::Combine(::testing::Values(DeniedCase{"directory_not_writable", 0555, 0644},
                                         DeniedCase{"file_read_only", 0777, 0444}),
                       ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" +
             settings_test::TemporariesName(std::get<1>(info.param));
    });

class FailedWriteTest : public ::testing::Test {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_ / "zunoria.ini";
};

// Unnamed temporaries, and named ones as on a file system without those.
class TemporaryKindTest : public FailedWriteTest, public ::testing::WithParamInterface<bool> {
 protected:
  settings_test::ScopedTemporaries temporaries_{GetParam()};
};

class FullDiskTest : public TemporaryKindTest {};

// A file size limit fails the write part way, as a full disk does, and binds root as well.
TEST_P(FullDiskTest, DiskFullMidWriteKeepsTheOldFile) {
  WriteBytes(file_, kOld);
  const ChildResult child = RunInChild(RunAs::kSameUser, [&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    PutIniValue(file_, "Data", "MAX", "4");
    return std::string();
  });
  ASSERT_EQ(child.exit_code, 0);
  EXPECT_EQ(ReadBytes(file_), kOld);
  EXPECT_EQ(EntryNames(dir_.path()), std::vector<std::string>{"zunoria.ini"});
}

INSTANTIATE_TEST_SUITE_P(Temporaries, FullDiskTest, ::testing::Bool(), [](const auto& info) {
  return settings_test::TemporariesName(info.param);
});

TEST_F(FailedWriteTest, NoDirectoryToWriteIn) {
  WriteBytes(dir_ / "plain", "not a directory");
  PutIniValue(dir_ / "plain" / "zunoria.ini", "Data", "MAX", "4");
  PutIniValue(dir_ / "missing" / "zunoria.ini", "Data", "MAX", "4");
  EXPECT_EQ(ReadBytes(dir_ / "plain"), "not a directory");
  EXPECT_EQ(EntryNames(dir_.path()), std::vector<std::string>{"plain"});
}

// With no settings path at all, nothing is written, not even into the current folder.
TEST_F(FailedWriteTest, NoPathWritesNothing) {
  const ChildResult child = RunInChild(RunAs::kSameUser, [&] {
    if (::chdir(dir_.path().c_str()) != 0) return std::string("chdir failed");
    PutIniValue({}, "Data", "MAX", "4");
    SaveSettings({}, {"1", "2", 3});
    return std::string();
  });
  ASSERT_EQ(child.exit_code, 0);
  EXPECT_EQ(child.output, "");
  EXPECT_TRUE(EntryNames(dir_.path()).empty());
}

// The other lines of the file around the three values; the padding makes each write long
// enough for kills to land inside it.
std::string Render(const std::string& x, const std::string& y, const std::string& max) {
  std::string text = "; Zunoria\r\n[Window]\r\nKEEP=yes\r\n[Data]\r\nXPOS=" + x + "\r\nYPOS=" + y +
                     "\r\nMAX=" + max + "\r\n; \xe6\x9c\x80\xe9\xab\x98\r\n";
  for (int i = 0; i < 200; ++i) text += "; padding line " + std::to_string(i) + "\r\n";
  return text;
}

// Temporary files of the settings file in the folder: anything but the file itself.
int TemporariesIn(const std::filesystem::path& folder) {
  int count = 0;
  for (const std::string& name : EntryNames(folder)) {
    EXPECT_TRUE(name == "zunoria.ini" || name.starts_with(".zunoria.ini.tmp-")) << name;
    count += name != "zunoria.ini";
  }
  return count;
}

class KilledWriterTest : public TemporaryKindTest {};

TEST_P(KilledWriterTest, NeverLeavesATornFileNorMoreThanOneTemporary) {
  WriteBytes(file_, Render("0", "0", "0"));
  std::mt19937 random(20240601);
  // A few writes' time at most (each is flushed to disk), so kills land before, inside and
  // between writes.
  std::uniform_int_distribution<int> delay_us(0, 10000);
  std::string last = ReadBytes(file_);
  int changed = 0;
  int left_behind = 0;
  for (int round = 0; round < 100; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Counting on from the stored best keeps every round's values new.
      long n = std::strtol(GetIniValue(file_, "Data", "MAX").c_str(), nullptr, 10);
      (void)!::write(ready[1], "", 1);
      for (;;) {
        ++n;
        PutIniValue(file_, "Data", "XPOS", std::to_string(n));
        PutIniValue(file_, "Data", "YPOS", std::to_string(-n));
        PutIniValue(file_, "Data", "MAX", std::to_string(n));
      }
    }
    ::close(ready[1]);
    char byte;
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(delay_us(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(started && WIFSIGNALED(status));

    const std::string x = GetIniValue(file_, "Data", "XPOS");
    const std::string y = GetIniValue(file_, "Data", "YPOS");
    const std::string max = GetIniValue(file_, "Data", "MAX");
    ASSERT_FALSE(x.empty() || y.empty() || max.empty()) << "round " << round;
    const std::string now = ReadBytes(file_);
    ASSERT_EQ(now, Render(x, y, max)) << "round " << round;
    changed += now != last;
    last = now;
    // Each write clears what the writer killed before it left, so one at most can be there.
    const int temporaries = TemporariesIn(dir_.path());
    ASSERT_LE(temporaries, 1) << "round " << round;
    left_behind += temporaries;
  }
  // Otherwise the kills all came before the first write and proved nothing.
  EXPECT_GE(changed, 10);
  if (GetParam()) {
    EXPECT_GE(left_behind, 1) << "no kill landed while a temporary had a name";
  }

  PutIniValue(file_, "Data", "MAX", "done");
  EXPECT_EQ(GetIniValue(file_, "Data", "MAX"), "done");
  EXPECT_EQ(TemporariesIn(dir_.path()), 0);
}

INSTANTIATE_TEST_SUITE_P(Temporaries, KilledWriterTest, ::testing::Bool(), [](const auto& info) {
  return settings_test::TemporariesName(info.param);
});

// Temporaries of writers that died are cleared by the next write; names the game never makes
// stay. While another writer holds the folder's lock (a copy of the game stopped in a debugger,
// or stalled on a slow disk) nothing at all is written or cleared: its file may land any moment.
TEST_F(FailedWriteTest, WritesClearOnlyTheLeftoversOfDeadWriters) {
  WriteBytes(file_, kOld);
  const std::vector<std::string> others = {".zunoria.ini.tmp-notmine",
                                           ".other.ini.tmp-0123456789abcdef", "zunoria.ini.bak"};
  for (const std::string& name : others) WriteBytes(dir_ / name, "x");
  std::filesystem::create_directory(dir_ / ".zunoria.ini.tmp-fedcba9876543210");
  const std::filesystem::path recent = dir_ / ".zunoria.ini.tmp-0123456789abcdef";
  const std::filesystem::path old = dir_ / ".zunoria.ini.tmp-00000000000000aa";
  WriteBytes(recent, "half a fi");
  WriteBytes(old, "half a fi");
  const timespec long_ago[2] = {{::time(nullptr) - 2 * files::kStaleAfterSeconds, 0},
                                {::time(nullptr) - 2 * files::kStaleAfterSeconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, old.c_str(), long_ago, 0), 0);

  const int folder = ::open(dir_.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);
  // A patience shorter than the game's, which only sets how long the save is kept waiting.
  constexpr std::chrono::milliseconds kPatience(400);
  static_assert(kPatience < kSavePatience);
  const auto started = std::chrono::steady_clock::now();
  const SaveResult kept_out = SaveBestCount(file_, 4, kPatience);
  EXPECT_GE(std::chrono::steady_clock::now() - started, kPatience / 2);  // it waited
  EXPECT_TRUE(kept_out.busy);
  EXPECT_EQ(ReadBytes(file_), kOld);
  EXPECT_TRUE(std::filesystem::exists(recent));
  EXPECT_TRUE(std::filesystem::exists(old));
  ::close(folder);

  const SaveResult saved = SaveBestCount(file_, 5);
  EXPECT_FALSE(saved.busy);
  EXPECT_EQ(GetIniValue(file_, "Data", "MAX"), "5");
  std::vector<std::string> expected = others;
  expected.push_back(".zunoria.ini.tmp-fedcba9876543210");
  expected.push_back("zunoria.ini");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(EntryNames(dir_.path()), expected);
}

}  // namespace
}  // namespace zunoria
