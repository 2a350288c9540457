// A copy of the game whose save stalls while it holds the folder (a USB stick, NFS, Ctrl+Z):
// another copy's new best must not be written out of turn, or the stalled copy's file, made
// from what it read before, lands on top of it and lowers the best. The stall is real: strace
// holds the first copy's flush of its new file for longer than a save waits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "settings/settings_record.h"
#include "tests/settings/temp_dir.h"
#include "tests/settings/tool_run.h"

namespace zunoria {
namespace {

using namespace std::chrono_literals;
using settings_test::ReadBytes;
using settings_test::RunningTool;
using settings_test::TempDir;
using settings_test::WriteBytes;

// The game's order of waits, kept here at a smaller scale so that a row lasts about one stall: a
// save gives way to a stall the closing step sits out. The save's patience runs out well before
// the stall ends, with over a second to spare for a loaded machine's scheduling; the closing step
// waits with the game's own patience, which it never needs in full.
constexpr auto kStall = 1500ms;
constexpr std::chrono::milliseconds kShortSavePatience = 300ms;
static_assert(kSavePatience < kClosingPatience);
static_assert(kShortSavePatience < kStall && kStall < kClosingPatience);

struct StallCase {
  const char* name;
  bool named;  // temporaries with a name, as on file systems without unnamed files
  std::chrono::milliseconds patience;
  bool kept_out;  // the other copy's first save gives way and must be tried again
};

void PrintTo(const StallCase& c, std::ostream* out) { *out << c.name; }

class StalledWriterTest : public ::testing::TestWithParam<StallCase> {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_ / "zunoria.ini";
};

// True once another process holds the folder's writer lock.
bool HeldByAnother(int folder) {
  if (::flock(folder, LOCK_EX | LOCK_NB) == 0) {
    ::flock(folder, LOCK_UN);
    return false;
  }
  return errno == EWOULDBLOCK;
}

TEST_P(StalledWriterTest, CannotLowerTheStoredBest) {
  if (settings_test::RunTool({"strace", "-V"}).exit_code != 0) GTEST_SKIP() << "no strace";
  const StallCase& c = GetParam();
  WriteBytes(file_, "[Data]\r\nXPOS=1\r\nYPOS=2\r\nMAX=3\r\n");

  // The stalled copy started with no best of its own: what it writes carries the 3 it read.
  // LeakSanitizer cannot work under a tracer; in a sanitizer build it would end the copy.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string stall =
      "inject=fsync:delay_enter=" + std::to_string(std::chrono::microseconds(kStall).count()) +
      ":when=1";
  std::vector<std::string> command = {"strace", "-qq", "-o", "/dev/null", "-E"};
  command.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0");
  for (const std::string& word : {std::string("-e"), std::string("trace=fsync"), std::string("-e"),
                                  stall, std::string(settings_test::kSaveTool)}) {
    command.push_back(word);
  }
  if (c.named) command.push_back("--named");
  command.push_back(file_.string());
  command.push_back("0");
  RunningTool stalled = settings_test::StartTool(command);

  const int folder = ::open(dir_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  const auto give_up = std::chrono::steady_clock::now() + 10s;
  while (!HeldByAnother(folder) && stalled.Running() &&
         std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(2ms);
  }
  ::close(folder);
  ASSERT_TRUE(stalled.Running()) << "the stalled copy ended early: " << stalled.Finish().err;

  const auto started = std::chrono::steady_clock::now();
  const SaveResult first = SaveBestCount(file_, 5, c.patience);
  const auto waited = std::chrono::steady_clock::now() - started;
  if (c.kept_out) {
    EXPECT_TRUE(first.busy);
    EXPECT_EQ(LoadSettings(file_).max, 3) << "written out of turn";
  } else {
    EXPECT_FALSE(first.busy);
    EXPECT_GE(waited, kStall / 2) << "did not wait for the stalled copy";
  }
  const settings_test::ToolRun run = stalled.Finish();
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "read=3 saved=3 busy=0\n");
  // A save reported done stays done when the stalled copy's file lands.
  if (!first.busy) {
    EXPECT_EQ(LoadSettings(file_).max, 5) << "lowered by the stalled copy";
  }
  if (c.kept_out) {
    EXPECT_EQ(LoadSettings(file_).max, 3);
    EXPECT_FALSE(SaveBestCount(file_, 5).busy);  // the game's try a little later
  }
  EXPECT_EQ(LoadSettings(file_).max, 5);
  EXPECT_EQ(ReadBytes(file_), "[Data]\r\nXPOS=15\r\nYPOS=30\r\nMAX=5\r\n");
  EXPECT_EQ(settings_test::EntryNames(dir_.path()), std::vector<std::string>{"zunoria.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    Stalls, StalledWriterTest,
    ::testing::Values(StallCase{"new_best_unnamed", false, kShortSavePatience, true},
                      StallCase{"new_best_named", true, kShortSavePatience, true},
                      StallCase{"closing_step_unnamed", false, kClosingPatience, false},
                      StallCase{"closing_step_named", true, kClosingPatience, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zunoria
