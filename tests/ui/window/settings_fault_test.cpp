// The whole game with its settings file under faults: each case copies this test's executable
// beside a settings file in the fault's state and plays one round there (fault_player.h), with
// the game's own start-up, which finds the file beside the executable. The game must start,
// play and close without hanging, and leave the old file as it was or write it correctly.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "info/game_facts.h"
#include "settings/settings_file.h"
#include "settings/settings_record.h"
#include "tests/ui/window/fault_environment.h"
#include "tests/ui/window/fault_player.h"

namespace zunoria {
namespace {

namespace fs = std::filesystem;

enum class Fault {
  kNone,
  kFileReadOnly,
  kDirectoryReadOnly,
  kReadOnlyMount,
  kDirectory,
  kFifo,
  kSymlinkLoop,
  kHugeFile,
  kFullDisk,
};

enum class Outcome {
  kKept,              // nothing beside the executable changed
  kWritten,           // the settings file holds the round's values, every other line as before
  kWrittenElsewhere,  // nothing beside the executable changed; the configuration folder has them
};

}  // namespace
}  // namespace zunoria

Q_DECLARE_METATYPE(zunoria::Fault)
Q_DECLARE_METATYPE(zunoria::Outcome)

namespace zunoria {
namespace {

// Values in a form the closing step does not write, so that any write shows.
const std::string kOld =
    "; kept\r\n[Data]\r\nXPOS=1500.0\r\nYPOS=750.0\r\nMAX=3.0\r\n[Other]\r\nKEY=1\r\n";

constexpr int kRoundTimeoutMs = 60000;
constexpr int kCannotDropRoot = 77;

std::string ReadHead(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(1 << 16, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Every entry under a directory, links not followed, with what would show any change to it: a
// replaced file has a new inode, a rewritten one a new time, size or head.
void AddSnapshot(const fs::path& directory, const fs::path& top,
                 std::map<std::string, std::string>& entries) {
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    struct stat info {};
    ::lstat(entry.path().c_str(), &info);
    std::ostringstream state;
    state << "inode " << info.st_ino << " mode " << std::oct << info.st_mode << std::dec << " size "
          << info.st_size << " time " << info.st_mtim.tv_sec << "." << info.st_mtim.tv_nsec;
    if (S_ISLNK(info.st_mode)) state << " -> " << fs::read_symlink(entry.path()).string();
    if (S_ISREG(info.st_mode))
      state << " head " << std::hash<std::string>{}(ReadHead(entry.path()));
    entries[entry.path().lexically_relative(top).string()] = state.str();
    if (S_ISDIR(info.st_mode)) AddSnapshot(entry.path(), top, entries);
  }
}

std::map<std::string, std::string> Snapshot(const fs::path& directory) {
  std::map<std::string, std::string> entries;
  AddSnapshot(directory, directory, entries);
  return entries;
}

// The entries that differ between two snapshots, for the failure message.
QByteArray Changes(const std::map<std::string, std::string>& before,
                   const std::map<std::string, std::string>& after) {
  std::string changes;
  for (const auto& [name, state] : before) {
    const auto found = after.find(name);
    if (found == after.end())
      changes += "gone: " + name + "; ";
    else if (found->second != state)
      changes += "changed: " + name + " " + found->second + "; ";
  }
  for (const auto& [name, state] : after) {
    if (!before.contains(name)) changes += "new: " + name + "; ";
  }
  return QByteArray::fromStdString(changes);
}

QMap<QString, QString> ParseReport(const QByteArray& output) {
  QMap<QString, QString> report;
  for (const QByteArray& line : output.split('\n')) {
    const qsizetype equals = line.indexOf('=');
    if (equals > 0)
      report[QString::fromUtf8(line.left(equals))] = QString::fromUtf8(line.mid(equals + 1));
  }
  return report;
}

class SettingsFaultTest : public QObject {
  Q_OBJECT

 public:
  explicit SettingsFaultTest(bool canMount) : canMount_(canMount) {}

 private slots:
  void init();
  void cleanup();
  void gameStartsPlaysAndCloses_data();
  void gameStartsPlaysAndCloses();

 private:
  // Puts the fault in place; false with a reason when this machine cannot.
  bool Arrange(Fault fault, bool asNobody, QString& whyNot);

  bool canMount_;
  bool diskLimitedByRlimit_ = false;
  std::unique_ptr<QTemporaryDir> root_;
  fs::path game_;    // the executable and its settings file
  fs::path file_;    // the settings file beside the executable
  fs::path config_;  // $XDG_CONFIG_HOME, where the settings go when the game's folder is closed
  fs::path home_;
  std::vector<fs::path> mounts_;
};

void SettingsFaultTest::init() {
  root_ = std::make_unique<QTemporaryDir>();
  QVERIFY(root_->isValid());
  const fs::path root = root_->path().toStdString();
  fs::permissions(root, fs::perms(0755));  // the unprivileged player must reach its folders
  game_ = root / "game";
  file_ = game_ / "zunoria.ini";
  config_ = root / "config";
  home_ = root / "home";
  for (const fs::path& directory : {game_, config_, home_}) fs::create_directory(directory);
  for (const fs::path& directory : {config_, home_}) fs::permissions(directory, fs::perms(0777));
  diskLimitedByRlimit_ = false;
}

void SettingsFaultTest::cleanup() {
  for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it) testing::Unmount(*it);
  mounts_.clear();
  std::error_code ignored;
  fs::permissions(game_, fs::perms(0755), ignored);  // so that the folder can be removed
  root_.reset();
}

bool SettingsFaultTest::Arrange(Fault fault, bool asNobody, QString& whyNot) {
  if (fault == Fault::kFullDisk) {
    if (canMount_) {
      // Room for the executable and the old file and nothing more.
      const std::uintmax_t room = fs::file_size("/proc/self/exe") + (std::uintmax_t{1} << 20);
      if (!testing::MountTmpfs(game_, room)) return (whyNot = "tmpfs mount failed"), false;
      mounts_.push_back(game_);
    } else {
      diskLimitedByRlimit_ = true;  // the next best thing: a file size limit, binding root too
    }
  }
  const fs::path executable = game_ / "zunoria";
  fs::copy_file("/proc/self/exe", executable);
  fs::permissions(executable, fs::perms(0755));

  switch (fault) {
    case Fault::kDirectory:
      fs::create_directory(file_);
      WriteFile(file_ / "inside", kOld);
      break;
    case Fault::kFifo:
      if (::mkfifo(file_.c_str(), 0644) != 0) return (whyNot = "mkfifo failed"), false;
      break;
    case Fault::kSymlinkLoop:
      fs::create_symlink("loop.ini", file_);
      fs::create_symlink("zunoria.ini", game_ / "loop.ini");
      break;
    default:
      WriteFile(file_, kOld);
      break;
  }
  // The player's own folders and file, so that only the fault's bits refuse a write.
  if (asNobody && ::geteuid() == 0) {
    for (const fs::path& path : {game_, file_, config_, home_}) {
      if (::chown(path.c_str(), testing::kNobody, testing::kNobody) != 0) {
        return (whyNot = "chown failed"), false;
      }
    }
  }

  switch (fault) {
    case Fault::kFileReadOnly:
      fs::permissions(file_, fs::perms(0444));
      break;
    case Fault::kDirectoryReadOnly:
      fs::permissions(game_, fs::perms(0555));
      break;
    case Fault::kReadOnlyMount:
      if (!canMount_ || !testing::BindReadOnly(game_)) {
        return (whyNot = "this machine does not allow mounting"), false;
      }
      mounts_.push_back(game_);
      break;
    case Fault::kHugeFile:
      fs::resize_file(file_, std::uintmax_t{100} << 20);  // sparse beyond the old content
      break;
    case Fault::kFullDisk:
      if (canMount_ && !testing::FillDisk(game_)) return (whyNot = "the disk did not fill"), false;
      break;
    default:
      break;
  }
  return true;
}

void SettingsFaultTest::gameStartsPlaysAndCloses_data() {
  QTest::addColumn<Fault>("fault");
  QTest::addColumn<bool>("asNobody");  // as root, permission bits bind only "nobody"
  QTest::addColumn<int>("best");       // the best count the game finds at start-up
  QTest::addColumn<Outcome>("outcome");
  QTest::newRow("a writable file") << Fault::kNone << false << 3 << Outcome::kWritten;
  QTest::newRow("the file read-only") << Fault::kFileReadOnly << true << 3 << Outcome::kKept;
  if (::geteuid() == 0) {
    // Root could write any file, but a file made read-only was meant to stay as it is.
    QTest::newRow("the file read-only, for root")
        << Fault::kFileReadOnly << false << 3 << Outcome::kKept;
  }
  // A folder the game cannot write in sends its settings to the configuration folder.
  QTest::newRow("the executable's folder read-only")
      << Fault::kDirectoryReadOnly << true << 0 << Outcome::kWrittenElsewhere;
  QTest::newRow("the executable's folder on a read-only mount")
      << Fault::kReadOnlyMount << false << 0 << Outcome::kWrittenElsewhere;
  QTest::newRow("a directory in the file's place")
      << Fault::kDirectory << false << 0 << Outcome::kKept;
  QTest::newRow("a FIFO in the file's place") << Fault::kFifo << false << 0 << Outcome::kKept;
  QTest::newRow("a symlink loop") << Fault::kSymlinkLoop << false << 0 << Outcome::kKept;
  QTest::newRow("a 100 MB file") << Fault::kHugeFile << false << 0 << Outcome::kKept;
  QTest::newRow("a full disk") << Fault::kFullDisk << false << 3 << Outcome::kKept;
}

void SettingsFaultTest::gameStartsPlaysAndCloses() {
  QFETCH(Fault, fault);
  QFETCH(bool, asNobody);
  QFETCH(int, best);
  QFETCH(Outcome, outcome);
  QString whyNot;
  if (!Arrange(fault, asNobody, whyNot)) QSKIP(qPrintable(whyNot));
  const auto before = Snapshot(game_);
  struct stat fileBefore {};
  ::lstat(file_.c_str(), &fileBefore);

  QProcess round;
  round.setProgram(QString::fromStdString((game_ / "zunoria").string()));
  round.setArguments({QString::fromLatin1(testing::kPlayArgument)});
  round.setWorkingDirectory(root_->path());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("HOME", QString::fromStdString(home_.string()));
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config_.string()));
  environment.remove("XDG_RUNTIME_DIR");  // root's, of no use to "nobody"
  round.setProcessEnvironment(environment);
  const bool limitFileSize = diskLimitedByRlimit_;
  round.setChildProcessModifier([asNobody, limitFileSize] {
    if (asNobody && !testing::BecomeUnprivileged()) ::_exit(kCannotDropRoot);
    if (limitFileSize) testing::LimitFileSize();
  });
  round.start();
  QVERIFY2(round.waitForStarted(), qPrintable(round.errorString()));
  if (!round.waitForFinished(kRoundTimeoutMs)) {
    round.kill();
    round.waitForFinished();
    QFAIL("the game hung");
  }
  const QByteArray errors = round.readAllStandardError();
  if (round.exitCode() == kCannotDropRoot) QSKIP("cannot switch from root to nobody here");
  QVERIFY2(round.exitStatus() == QProcess::NormalExit && round.exitCode() == 0, errors.constData());
  const QMap<QString, QString> report = ParseReport(round.readAllStandardOutput());

  // It started from what it could read, played and closed through its closing step.
  const QString solved = QString::number(best + 1);
  if (asNobody && ::geteuid() == 0)
    QCOMPARE(report.value("user"), QString::number(testing::kNobody));
  QCOMPARE(report.value("shown"), "1");
  QCOMPARE(report.value("instruction"), "1");
  QCOMPARE(report.value("question"), "1");
  QCOMPARE(report.value("best"), QString::number(best));
  QCOMPARE(report.value("menu best"), QString::number(best));
  QCOMPARE(report.value("check"), QStringLiteral(u"不正解:13"));
  QCOMPARE(report.value("next"), "1");
  QCOMPARE(report.value("attack"), QString::number(facts::kAttackSeconds));
  QCOMPARE(report.value("solved"), solved);
  QCOMPARE(report.value("result"), solved + QStringLiteral(u"問正解しました"));
  QCOMPARE(report.value("best after"), solved);
  QCOMPARE(report.value("menu best after"), solved);
  QCOMPARE(report.value("ended"), "1");
  QCOMPARE(report.value("closed"), "1");

  const std::string xpos = report.value("xpos").toStdString();
  const std::string ypos = report.value("ypos").toStdString();
  auto after = Snapshot(game_);
  const fs::path elsewhere = config_ / "zunoria" / "zunoria.ini";
  switch (outcome) {
    case Outcome::kKept:
      QVERIFY2(after == before, Changes(before, after).constData());
      QVERIFY(fs::is_empty(config_));
      break;
    case Outcome::kWritten: {
      QCOMPARE(ReadHead(file_), "; kept\r\n[Data]\r\nXPOS=" + xpos + "\r\nYPOS=" + ypos +
                                    "\r\nMAX=" + solved.toStdString() + "\r\n[Other]\r\nKEY=1\r\n");
      struct stat fileAfter {};
      ::lstat(file_.c_str(), &fileAfter);
      QCOMPARE(fileAfter.st_mode, fileBefore.st_mode);
      after.erase("zunoria.ini");
      auto rest = before;
      rest.erase("zunoria.ini");
      QVERIFY2(after == rest, Changes(rest, after).constData());  // nothing left over beside it
      QVERIFY(fs::is_empty(config_));
      break;
    }
    case Outcome::kWrittenElsewhere:
      QVERIFY2(after == before, Changes(before, after).constData());
      QCOMPARE(GetIniValue(elsewhere, kSettingsSection, kXposKey), xpos);
      QCOMPARE(GetIniValue(elsewhere, kSettingsSection, kYposKey), ypos);
      QCOMPARE(GetIniValue(elsewhere, kSettingsSection, kMaxKey), solved.toStdString());
      break;
  }
}

}  // namespace
}  // namespace zunoria

int main(int argc, char* argv[]) {
  if (argc > 1 && std::string_view(argv[1]) == zunoria::testing::kPlayArgument) {
    return zunoria::testing::PlayOneRound(argc, argv);
  }
  // Before any thread starts: the namespace is the process's, not one thread's.
  const bool canMount = zunoria::testing::EnterPrivateMountNamespace();
  QCoreApplication app(argc, argv);
  zunoria::SettingsFaultTest test(canMount);
  return QTest::qExec(&test, argc, argv);
}

#include "settings_fault_test.moc"
