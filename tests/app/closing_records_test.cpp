// The closing step writes the checks made just before it, while another copy of the game holds
// the records file's write lock for a while, and gives up after a bounded time when the lock is
// never let go. The other copy is a process of its own, as it would be.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <signal.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "app/closing_step.h"
#include "records/records_store.h"
#include "tests/ui/records_test_support.h"
#include "tests/ui/window_test_support.h"
#include "ui/records/game_records.h"

namespace zunoria {
namespace {

using testing::EndsTheProgram;
using testing::RecordsFile;
using testing::SettingsFile;

// A process that takes the file's write lock, keeps it for `hold`, then lets go and exits.
// Forked before this process opens the file, so the child inherits none of SQLite's state of it.
class LockHolder {
 public:
  LockHolder(const std::filesystem::path& file, std::chrono::milliseconds hold) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      sqlite3* db = nullptr;
      int code = 1;
      if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
          sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO attacks (started_ms) VALUES (0)", nullptr,
                       nullptr, nullptr) == SQLITE_OK) {
        const char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        std::this_thread::sleep_for(hold);
        code = sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1;
      }
      ::_exit(code);
    }
    ::close(ready[1]);
    char byte = 0;
    ssize_t n;
    while ((n = ::read(ready[0], &byte, 1)) < 0 && errno == EINTR) {
    }
    holding_ = n == 1;
    ::close(ready[0]);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  ~LockHolder() { Wait(); }

  bool holding() const { return holding_; }
  // Still there, and so still holding the lock.
  bool Running() {
    if (pid_ <= 0) return false;
    if (::waitpid(pid_, &status_, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
  }
  void Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
  }

  // Its exit status.
  int Wait() {
    if (pid_ > 0) {
      while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
      }
      pid_ = -1;
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

 private:
  pid_t pid_ = -1;
  bool holding_ = false;
  int status_ = 0;
};

std::int64_t Count(const std::filesystem::path& file, const char* table) {
  sqlite3* db = nullptr;
  std::int64_t count = -1;
  sqlite3_stmt* statement = nullptr;
  const std::string sql = std::string("SELECT COUNT(*) FROM ") + table;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    count = sqlite3_column_int64(statement, 0);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return count;
}

std::int64_t CountChecks(const std::filesystem::path& file) { return Count(file, "checks"); }

// Whether the process has a handler for SIGTERM yet, from the kernel's view of it.
bool CatchesTerm(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigCgt:")) {
      return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
  }
  return false;
}

class ClosingRecordsTest : public QObject {
  Q_OBJECT

 private slots:
  void checksJustBeforeTheCloseAreWritten_data();
  void checksJustBeforeTheCloseAreWritten();
  void theGamesOwnProcessWritesBeforeItEnds();
};

void ClosingRecordsTest::checksJustBeforeTheCloseAreWritten_data() {
  // The store's wait for the other copy is shorter than the game's own (5 s), so that the test
  // need not sit it out, and long enough to outlast the holds on a loaded machine.
  QTest::addColumn<int>("holdMs");
  QTest::addColumn<int>("busyWaitMs");
  QTest::addColumn<bool>("kept");
  QTest::newRow("the lock held a fifth of the wait") << 300 << 1500 << true;
  QTest::newRow("the lock held half the wait") << 750 << 1500 << true;
  // Longer than a write waits: the close gives up rather than keep the game's process.
  QTest::newRow("the lock never let go") << 600000 << 500 << false;
}

void ClosingRecordsTest::checksJustBeforeTheCloseAreWritten() {
  QFETCH(int, holdMs);
  QFETCH(int, busyWaitMs);
  QFETCH(bool, kept);
  RecordsFile records;
  { records::RecordsStore(records.Path()).Flush(); }  // an empty store of the current version
  QCOMPARE(CountChecks(records.Path()), 0);

  LockHolder holder(records.Path(), std::chrono::milliseconds(holdMs));
  QVERIFY(holder.holding());
  SettingsFile settings;
  Form1 form(settings.Path(), QuestionDealer(7));
  auto* closing = new ClosingStep(form);
  form.KeepRecords(records.Path(), std::chrono::milliseconds(busyWaitMs));
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // A wrong answer and then the right one, closed at once.
  const QString answer = testing::DealSolvable(form, [&form] { form.Next(); });
  form.Text2->setText(QStringLiteral("1+1"));
  form.Check();
  form.Text2->setText(answer);
  form.Check();

  QVERIFY(EndsTheProgram([closing] { closing->Run(); }, 30000));
  const bool stillHeld = holder.Running();
  const std::int64_t stored = CountChecks(records.Path());
  if (kept) {
    QCOMPARE(holder.Wait(), 0);
    QCOMPARE(stored, 2);
  } else {
    // Ended while the other copy still held the file, having written nothing.
    QVERIFY(stillHeld);
    QCOMPARE(stored, 0);
    holder.Kill();
  }
}

// The game's own executable ends the process at its close without the store's destructor; the
// question it deals at the start is written all the same, with the lock held elsewhere.
void ClosingRecordsTest::theGamesOwnProcessWritesBeforeItEnds() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // A copy of the game in a folder of its own keeps its records beside it.
  const std::filesystem::path folder = dir.path().toStdString();
  const std::filesystem::path game = folder / "zunoria";
  const std::filesystem::path file = folder / std::string(records::kRecordsFileName);
  std::filesystem::copy_file(ZUNORIA_GAME_EXECUTABLE, game);
  { records::RecordsStore(file).Flush(); }

  LockHolder holder(file, std::chrono::milliseconds(2000));
  QVERIFY(holder.holding());
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(QString::fromStdString(game.string()), {});
  QVERIFY(process.waitForStarted());
  QDeadlineTimer ready(10000);
  while (!CatchesTerm(process.processId()) && !ready.hasExpired()) QThread::msleep(10);
  QVERIFY2(!ready.hasExpired(), "the game never took over SIGTERM");
  ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(process.exitStatus(), QProcess::NormalExit);
  QCOMPARE(process.exitCode(), 0);
  QCOMPARE(holder.Wait(), 0);
  QCOMPARE(Count(file, "questions"), 1);
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::ClosingRecordsTest)
#include "closing_records_test.moc"
