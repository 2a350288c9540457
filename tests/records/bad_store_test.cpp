// A records file that is damaged, locked by a stuck copy, read-only or on a full disk: the
// store says so once, recording never waits for it, and a damaged file is kept aside.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

#include "records/records_store.h"
#include "tests/records/store_test_support.h"
#include "tests/settings/child_process.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using records::Problem;
using records::RecordsStore;
using records_test::At;
using records_test::ChildProcess;
using records_test::RawFile;

using Clock = std::chrono::steady_clock;

// The stores' wait for a lock, short enough for tests. A call that waited for the lock would
// take at least this long; a call that only queues takes microseconds, so this is also the
// bound of a caller never held, thousands of times what a quiet machine needs.
constexpr auto kBusyWait = std::chrono::milliseconds(300);

// A store and what it told, with a wait short enough for tests.
struct WatchedStore {
  explicit WatchedStore(const std::filesystem::path& file, std::int64_t max_page_count = 0)
      : store(file, {.busy_timeout = kBusyWait,
                     .on_unavailable = [this](const records::Availability&) { ++told; },
                     .max_page_count = max_page_count,
                     .now = [] { return At(0); }}) {}
  std::atomic<int> told{0};
  RecordsStore store;
};

// Records like a player who goes on playing, and returns the slowest call.
Clock::duration PlayOn(RecordsStore& store, int checks, std::size_t answer_size = 10) {
  // The slowest call is kept, not the average: a single wait of 300 ms among 200 calls would
  // average out at 1.5 ms and go unnoticed.
  Clock::duration slowest{};
  // All the checks belong to this one question, so a call adds 1 to questions_dealt however many
  // checks it records.
  const auto question = store.DealQuestion({"1234", At(0), "normal", {}, 5});
  for (int i = 0; i < checks; ++i) {
    const auto start = Clock::now();
    store.RecordCheck({question, At(i), std::string(answer_size, '1'), "不正解:1", false, 1.0, ""});
    slowest = std::max(slowest, Clock::now() - start);
  }
  return slowest;
}

void MakeStore(const std::filesystem::path& file) {
  // The store is destroyed on return, before the caller damages, locks or protects the file.
  RecordsStore store(file);
  records_test::RecordChecks(store, 20, "old");
}

struct DamageCase {
  const char* name;
  // Called twice in a test, the second time with a sound file already at the path, so it has to
  // leave a damaged one in either case.
  std::function<void(const std::filesystem::path&)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedFileTest : public ::testing::TestWithParam<DamageCase> {
 protected:
  records_test::ScopedZone zone_{"UTC0"};
  settings_test::TempDir dir_;
  std::filesystem::path file_ = dir_ / "records.sqlite3";
};

TEST_P(DamagedFileTest, IsKeptAsideAndAFreshOneMade) {
  GetParam().damage(file_);
  const std::string damaged = settings_test::ReadBytes(file_);
  {
    WatchedStore watched(file_);
    PlayOn(watched.store, 5);
    watched.store.Flush();
    const auto availability = watched.store.availability();
    ASSERT_TRUE(availability.available()) << availability.detail;
    EXPECT_EQ(availability.set_aside, dir_ / "records.sqlite3.corrupt-20261220-090000");
    EXPECT_EQ(watched.store.ReadStatistics(At(0)).questions_dealt, 1);
    EXPECT_EQ(watched.told, 0);
  }
  EXPECT_EQ(settings_test::ReadBytes(dir_ / "records.sqlite3.corrupt-20261220-090000"), damaged);
  EXPECT_EQ(records_test::IntegrityCheck(file_), "ok");
  // A second damaged file in the same second does not overwrite the first one kept.
  GetParam().damage(file_);
  { WatchedStore(file_).store.Flush(); }
  EXPECT_EQ(
      settings_test::EntryNames(dir_.path()),
      (std::vector<std::string>{
          "records.sqlite3", "records.sqlite3-closed", "records.sqlite3.corrupt-20261220-090000",
          "records.sqlite3.corrupt-20261220-090000-2", "records.sqlite3.lock"}));
}

// Without the lock every copy shares (its name taken by something that is no file of the
// game's), a damaged file stays where it is: another copy may be using it.
TEST_P(DamagedFileTest, StaysWhereItIsWithoutTheLock) {
  GetParam().damage(file_);
  const std::string damaged = settings_test::ReadBytes(file_);
  std::filesystem::remove(dir_ / "records.sqlite3.lock");  // left by the store that made it
  ASSERT_EQ(::mkfifo((dir_ / "records.sqlite3.lock").c_str(), 0600), 0);
  {
    WatchedStore watched(file_);
    PlayOn(watched.store, 5);
    watched.store.Flush();
    EXPECT_EQ(watched.store.availability().problem, records::Problem::kCorrupt);
    EXPECT_EQ(watched.told, 1);
  }
  EXPECT_EQ(settings_test::ReadBytes(file_), damaged);
  std::vector<std::string> names = settings_test::EntryNames(dir_.path());
  std::erase(names, "records.sqlite3-closed");  // a note the store that made it left
  EXPECT_EQ(names, (std::vector<std::string>{"records.sqlite3", "records.sqlite3.lock"}));
}

// A file found as the last clean close left it is not read whole at the opening; one that a run
// ended without closing (no note) is, and its damage is found there.
struct CloseCase {
  const char* name;
  bool closed_cleanly;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class OpeningCheckTest : public ::testing::TestWithParam<CloseCase> {
 protected:
  records_test::ScopedZone zone_{"UTC0"};
  settings_test::TempDir dir_;
  std::filesystem::path file_ = dir_ / "records.sqlite3";
};

TEST_P(OpeningCheckTest, ReadsEveryPageOnlyAfterARunThatDidNotClose) {
  for (int k = 0; k < 4; ++k) MakeStore(file_);  // some pages of checks
  ASSERT_TRUE(std::filesystem::exists(dir_ / "records.sqlite3-closed"));
  // A page of the checks damaged behind the note's back: same size, same time of change.
  struct stat before {};
  ASSERT_EQ(::stat(file_.c_str(), &before), 0);
  {
    std::fstream in_place(file_, std::ios::in | std::ios::out | std::ios::binary);
    in_place.seekp(4096 + 200);  // past the header page: the tables' pages
    in_place << std::string(2 * 4096 - 200, '\xa5');
  }
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, file_.c_str(), times, 0), 0);
  if (!GetParam().closed_cleanly) std::filesystem::remove(dir_ / "records.sqlite3-closed");

  WatchedStore watched(file_);
  watched.store.Flush();
  EXPECT_EQ(watched.store.availability().set_aside.empty(), GetParam().closed_cleanly)
      << watched.store.availability().detail;
}

INSTANTIATE_TEST_SUITE_P(Closes, OpeningCheckTest,
                         ::testing::Values(CloseCase{"closed_cleanly", true},
                                           CloseCase{"ended_without_closing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest,
                         ::testing::Values(DamageCase{"not_a_database",
                                                      [](const auto& file) {
                                                        // Plain text without SQLite's header, so the file is
                                                        // no database from its first byte.
                                                        settings_test::WriteBytes(
                                                            file, std::string(8192, 'x'));
                                                      }},
                                           DamageCase{"damaged_pages",
                                                      [](const auto& file) {
                                                        // On the second call a fresh, sound store lies here;
                                                        // it is removed so that the new one is not built on
                                                        // top of it.
                                                        std::filesystem::remove(file);
                                                        MakeStore(file);
                                                        std::string bytes =
                                                            settings_test::ReadBytes(file);
                                                        // The loop below writes bytes 4296 to 12287, so a
                                                        // shorter file would be overrun. The header page
                                                        // stays intact, and the file still looks like a
                                                        // database until its tables are read.
                                                        ASSERT_GT(bytes.size(), 3 * 4096u);
                                                        // Past the header page: the tables' pages.
                                                        for (std::size_t i = 4096 + 200;
                                                             i < 3 * 4096; ++i)
                                                          bytes[i] = '\xa5';
                                                        settings_test::WriteBytes(file, bytes);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LockCase {
  const char* name;
  // Runs in the stuck copy before it takes the lock and stops.
  std::function<void(const std::filesystem::path&)> prepare;
  std::int64_t checks_before = 0;  // what prepare recorded
};

void PrintTo(const LockCase& c, std::ostream* out) { *out << c.name; }

class LockedFileTest : public ::testing::TestWithParam<LockCase> {
 protected:
  settings_test::TempDir dir_;
  std::filesystem::path file_ = dir_ / "records.sqlite3";
};

// Another copy holding the file is no failure: what the player records meanwhile waits in memory
// and is written once the lock passes, in the same run.
TEST_P(LockedFileTest, WaitsForTheLockAndThenWritesEverything) {
  GetParam().prepare(file_);
  const std::int64_t before = GetParam().checks_before;
  auto stuck = std::make_unique<ChildProcess>([&](const std::function<void()>& ready) {
    RawFile raw(file_);
    raw.Execute(
        "BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS held (x); INSERT INTO held VALUES (1)");
    ready();
    ::pause();
  });
  ASSERT_TRUE(stuck->ready());
  WatchedStore watched(file_);
  EXPECT_LT(PlayOn(watched.store, 200), kBusyWait);
  watched.store.Flush();
  EXPECT_LT(PlayOn(watched.store, 200), kBusyWait);
  watched.store.Flush();
  stuck.reset();  // the other copy goes

  // The store tries again by itself; a generous bound for a slow machine.
  std::int64_t checks = -1;
  for (const auto until = Clock::now() + std::chrono::seconds(20); Clock::now() < until;) {
    RawFile raw(file_);
    if (raw.Integer("SELECT COUNT(*) FROM sqlite_master WHERE name = 'checks'") == 1) {
      checks = raw.Integer("SELECT COUNT(*) FROM checks");
    }
    if (checks == before + 400) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(checks, before + 400);
  EXPECT_EQ(watched.told, 0);
  EXPECT_TRUE(watched.store.availability().available()) << watched.store.availability().detail;
  EXPECT_EQ(records_test::IntegrityCheck(file_), "ok");
}

// The close waits for records another copy's lock held back past the store's own wait, for as
// long as the close allows.
TEST(HeldBackTest, ABoundedFlushWaitsForTheRetryAfterALock) {
  settings_test::TempDir dir;
  const auto file = dir / "records.sqlite3";
  MakeStore(file);
  WatchedStore watched(file);
  watched.store.Flush();
  auto other = std::make_unique<RawFile>(file);
  other->Execute("BEGIN IMMEDIATE");
  PlayOn(watched.store, 3);
  // Past the store's 300 ms wait: the records are held back, and tried again later.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_FALSE(watched.store.FlushFor(std::chrono::milliseconds(0)));
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other->Execute("ROLLBACK");
  });
  EXPECT_TRUE(watched.store.FlushFor(std::chrono::seconds(20)));
  release.join();
  other.reset();
  EXPECT_EQ(RawFile(file).Integer("SELECT COUNT(*) FROM checks"), 20 + 3);
  EXPECT_EQ(watched.told, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LockedFileTest,
                         ::testing::Values(LockCase{"store_held_while_writing", MakeStore, 20},
                                           LockCase{"new_file_held_before_the_store_opens",
                                                    [](const auto& file) {
                                                      RawFile(file).Execute("CREATE TABLE t (x)");
                                                    },
                                                    0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadOnlyCase {
  const char* name;
  mode_t file_mode;
  mode_t folder_mode;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }

class ReadOnlyTest : public ::testing::TestWithParam<ReadOnlyCase> {};

// Plays on, then tells what the store said and read: the one question MakeStore dealt, and none
// of the ten checks played since.
std::string ReadOnlyReport(WatchedStore& watched) {
  PlayOn(watched.store, 10);
  watched.store.Flush();
  const records::Statistics statistics = watched.store.ReadStatistics(At(0));
  const records::Availability availability = watched.store.availability();
  return std::to_string(static_cast<int>(availability.problem)) + " read " +
         std::to_string(availability.reading_only) + " told " + std::to_string(watched.told) +
         " dealt " + std::to_string(statistics.questions_dealt) + " solved " +
         std::to_string(statistics.questions_solved) + " " +
         records::DescribeForPlayer(availability) + " " + availability.detail;
}

const std::string kReadOnlyRead = std::to_string(static_cast<int>(Problem::kReadOnly)) +
                                  " read 1 told 1 dealt 1 solved 0 "
                                  "記録ファイルに書き込めないため、新しいゲームは記録していません（"
                                  "これまでの記録は表示します）。 ";

TEST_P(ReadOnlyTest, IsReportedAndLeftAsItIs) {
  const ReadOnlyCase& c = GetParam();
  settings_test::TempDir dir;
  const auto folder = dir / "data";
  const auto file = folder / "records.sqlite3";
  std::filesystem::create_directory(folder);
  MakeStore(file);
  ASSERT_EQ(::chmod(file.c_str(), c.file_mode), 0);
  ASSERT_EQ(::chmod(folder.c_str(), c.folder_mode), 0);
  const std::string bytes = settings_test::ReadBytes(file);
  const auto result = settings_test::RunInChild(settings_test::RunAs::kUnprivilegedUser, [&] {
    WatchedStore watched(file);
    PlayOn(watched.store, 10);
    watched.store.Flush();
    return ReadOnlyReport(watched);
  });
  if (result.could_not_drop_root) GTEST_SKIP() << "cannot run as an unprivileged user";
  ASSERT_EQ(result.exit_code, 0) << result.output;
  EXPECT_TRUE(result.output.starts_with(kReadOnlyRead)) << result.output;
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(settings_test::ReadBytes(file), bytes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadOnlyTest,
                         ::testing::Values(ReadOnlyCase{"read_only_file", 0444, 0777},
                                           // The write-ahead log cannot be made beside it.
                                           ReadOnlyCase{"read_only_folder", 0666, 0555}),
                         [](const auto& info) { return std::string(info.param.name); });

// A mount namespace of the child's own, where it may mount: root enters one as it is, anyone
// else as root of a user namespace of its own (when the machine allows those).
bool OwnMountNamespace() {
  if (::unshare(CLONE_NEWNS) != 0) {
    const uid_t user = ::getuid();
    const gid_t group = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    const auto write = [](const char* file, const std::string& text) {
      std::ofstream out(file);
      out << text;
      return static_cast<bool>(out.flush());
    };
    if (!write("/proc/self/setgroups", "deny") ||
        !write("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") ||
        !write("/proc/self/gid_map", "0 " + std::to_string(group) + " 1")) {
      return false;
    }
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Read-only whoever runs it, root included, which permission bits are not.
TEST(ReadOnlyMountTest, IsReadAndLeftAsItIs) {
  settings_test::TempDir dir;
  const auto folder = dir / "data";
  const auto file = folder / "records.sqlite3";
  std::filesystem::create_directory(folder);
  MakeStore(file);
  const std::string bytes = settings_test::ReadBytes(file);
  const std::vector<std::string> entries = settings_test::EntryNames(folder);
  const auto result = settings_test::RunInChild(settings_test::RunAs::kSameUser, [&] {
    if (!OwnMountNamespace() ||
        ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      return std::string("skip");
    }
    WatchedStore watched(file);
    return ReadOnlyReport(watched);
  });
  if (result.output == "skip") GTEST_SKIP() << "cannot mount a folder read-only here";
  ASSERT_EQ(result.exit_code, 0) << result.output;
  EXPECT_TRUE(result.output.starts_with(kReadOnlyRead)) << result.output;
  EXPECT_EQ(settings_test::ReadBytes(file), bytes);
  EXPECT_EQ(settings_test::EntryNames(folder), entries);
}

// Fills the store with long answers until it reports; returns what it told and whether the
// file stayed whole.
std::string FillUp(const std::filesystem::path& file, std::int64_t max_page_count) {
  WatchedStore watched(file, max_page_count);
  // The bound ends the loop if the store never reports: at most 200 * 20 answers of 4000
  // characters, 16 million in all. Flushing in each round makes the condition see that round's
  // result.
  for (int round = 0; round < 200 && watched.store.availability().available(); ++round) {
    PlayOn(watched.store, 20, 4000);
    watched.store.Flush();
  }
  // Taken before playing on, so the problem returned is the first one reported, while the number
  // of reports also covers the checks made afterwards.
  const auto availability = watched.store.availability();
  PlayOn(watched.store, 20);
  watched.store.Flush();
  return std::to_string(static_cast<int>(availability.problem)) + " told " +
         std::to_string(watched.told) + " " + records_test::IntegrityCheck(file) + " " +
         availability.detail;
}

std::string FullDiskReport() {
  // The part both tests share: the problem, a single report and an "ok" from the integrity check.
  // The detail that follows is left open.
  return std::to_string(static_cast<int>(Problem::kDiskFull)) + " told 1 ok ";
}

TEST(FullDiskTest, ASizeLimitReachedIsReportedOnceAndTheFileStaysWhole) {
  settings_test::TempDir dir;
  // With pages of 4096 bytes, 64 of them hold 262144 bytes. A round brings 80000 characters of
  // answers, so the limit is met by the fourth round.
  const std::string report = FillUp(dir / "records.sqlite3", 64);
  EXPECT_TRUE(report.starts_with(FullDiskReport())) << report;
}

TEST(FullDiskTest, AFullFileSystemIsReportedOnceAndTheFileStaysWhole) {
  settings_test::TempDir dir;
  const auto small = dir / "small";
  std::filesystem::create_directory(small);
  // A small file system of the test's own, in a mount namespace only the child sees.
  const auto result = settings_test::RunInChild(settings_test::RunAs::kSameUser, [&] {
    // The order matters: the child first gets its own mount namespace, then makes its mounts
    // private so that none spread back, and only then mounts the 384 KB tmpfs. Each step needs
    // privileges, and without them the test is skipped.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("zunoria-test", small.c_str(), "tmpfs", 0, "size=384k") != 0) {
      return std::string("skip");
    }
    return FillUp(small / "records.sqlite3", 0);
  });
  if (result.output == "skip") GTEST_SKIP() << "cannot mount a small file system here";
  ASSERT_EQ(result.exit_code, 0);
  EXPECT_TRUE(result.output.starts_with(FullDiskReport())) << result.output;
}

TEST(NoLocationTest, KeepsNothingAndSaysSoOnce) {
  WatchedStore watched("");
  EXPECT_LT(PlayOn(watched.store, 100), kBusyWait);
  watched.store.Flush();
  EXPECT_EQ(watched.store.availability().problem, Problem::kNoLocation);
  EXPECT_FALSE(records::DescribeForPlayer(watched.store.availability()).empty());
  EXPECT_EQ(watched.store.ReadStatistics(At(0)).questions_dealt, 0);
  std::string error;
  std::ostringstream out;
  EXPECT_FALSE(watched.store.ExportChecksCsv(out, &error));
  EXPECT_NE(error.find("records unavailable"), std::string::npos) << error;
  EXPECT_EQ(watched.told, 1);
}

struct LinkCase {
  const char* name;
  const char* link;    // the name planted beside the records folder's own file
  bool victim_exists;  // a file the link points at, or a name that does not exist yet
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class PlantedLinkTest : public ::testing::TestWithParam<LinkCase> {
 protected:
  settings_test::TempDir dir_;
  std::filesystem::path file_ = dir_ / "records.sqlite3";
  std::filesystem::path victim_ = dir_ / "victim";
};

// SQLite would make a database of an empty file or of a name that does not exist yet, and
// write a log through a linked log file; the victim must stay exactly as it was.
TEST_P(PlantedLinkTest, IsNeverWrittenThrough) {
  const LinkCase& c = GetParam();
  std::filesystem::path link = dir_ / c.link;
  // A linked log needs a real database beside it. For the other cases the link takes the
  // database's own name, so nothing may be there yet.
  if (std::string(c.link) != "records.sqlite3") MakeStore(file_);
  if (c.victim_exists) settings_test::WriteBytes(victim_, "");
  // The target need not exist for the link to be made, which gives the cases with a dangling link.
  std::filesystem::create_symlink(victim_, link);
  {
    WatchedStore watched(file_);
    PlayOn(watched.store, 5);
    watched.store.Flush();
    EXPECT_FALSE(watched.store.availability().available());
    EXPECT_EQ(watched.told, 1);
  }
  // A dangling link must still point at nothing, since opening through it could have created the
  // file.
  EXPECT_EQ(std::filesystem::exists(victim_), c.victim_exists);
  if (c.victim_exists) {
    EXPECT_EQ(settings_test::ReadBytes(victim_), "");
  }
  // is_symlink looks at the link and not at its target, so this shows the store neither replaced
  // it nor moved it aside.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlantedLinkTest,
                         ::testing::Values(LinkCase{"FileToEmptyFile", "records.sqlite3", true},
                                           LinkCase{"FileToNothing", "records.sqlite3", false},
                                           LinkCase{"LogToEmptyFile", "records.sqlite3-wal", true},
                                           LinkCase{"LogToNothing", "records.sqlite3-wal", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MissingFolderTest, IsMadeForOnlyThePlayer) {
  settings_test::TempDir dir;
  const auto file = dir / "share" / "zunoria" / "records.sqlite3";
  WatchedStore watched(file);
  PlayOn(watched.store, 3);
  // There is no Flush before this, so the read itself has to take in the question recorded just
  // before.
  EXPECT_EQ(watched.store.ReadStatistics(At(0)).questions_dealt, 1);
  // The mask keeps only the permission bits, and 0700 gives access to the owner alone. Neither
  // "share" nor "zunoria" existed, so the store had to make both levels.
  EXPECT_EQ(settings_test::StatOf(dir / "share" / "zunoria").st_mode & 0777, 0700u);
}

}  // namespace
}  // namespace zunoria
