// The game itself, in a process of its own, ended by the signals of a logout, a service stop
// and Ctrl+C: each runs the closing step once, which writes the settings, and the game exits
// with status 0.
#include <signal.h>
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <QDeadlineTimer>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "settings/settings_file.h"
#include "settings/settings_record.h"
#include "tests/settings/replacements.h"

namespace zunoria {
namespace {

namespace fs = std::filesystem;

// The signals the process has handlers for, from the kernel's view of it.
unsigned long long CaughtSignals(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigCgt:")) return std::stoull(line.substr(7), nullptr, 16);
  }
  return 0;
}

bool Catches(qint64 pid, const QList<int>& numbers) {
  const unsigned long long caught = CaughtSignals(pid);
  for (const int number : numbers) {
    if (!(caught & (1ull << (number - 1)))) return false;
  }
  return true;
}

class QuitSignalTest : public QObject {
  Q_OBJECT

 private slots:
  void signalRunsTheClosingStepOnce_data();
  void signalRunsTheClosingStepOnce();
};

void QuitSignalTest::signalRunsTheClosingStepOnce_data() {
  QTest::addColumn<QList<int>>("ignored");  // when the game starts, as nohup ignores SIGHUP
  QTest::addColumn<QList<int>>("sent");
  const QList<int> none;
  QTest::newRow("SIGTERM") << none << QList<int>{SIGTERM};
  QTest::newRow("SIGINT") << none << QList<int>{SIGINT};
  QTest::newRow("SIGHUP") << none << QList<int>{SIGHUP};
  QTest::newRow("SIGTERM twice") << none << QList<int>{SIGTERM, SIGTERM};
  QTest::newRow("SIGINT then SIGHUP then SIGTERM") << none << QList<int>{SIGINT, SIGHUP, SIGTERM};
  QTest::newRow("under nohup SIGHUP passes, SIGTERM ends it")
      << QList<int>{SIGHUP} << QList<int>{SIGTERM};
}

void QuitSignalTest::signalRunsTheClosingStepOnce() {
  QFETCH(QList<int>, ignored);
  QFETCH(QList<int>, sent);
  // A copy of the game in a folder of its own keeps its settings beside it, in this folder.
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const fs::path folder = dir.path().toStdString();
  const fs::path game = folder / "zunoria";
  const fs::path settings = folder / "zunoria.ini";
  fs::copy_file(ZUNORIA_GAME_EXECUTABLE, game);

  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Whatever this test inherited (a shell without job control ignores SIGINT for what it
  // starts in the background), the game starts with exactly the dispositions of the case.
  process.setChildProcessModifier([ignored] {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
      ::signal(number, ignored.contains(number) ? SIG_IGN : SIG_DFL);
    }
  });
  process.start(QString::fromStdString(game.string()), {});
  QVERIFY(process.waitForStarted());
  QDeadlineTimer ready(10000);
  QList<int> caught;
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    if (!ignored.contains(number)) caught.append(number);
  }
  while (!Catches(process.processId(), caught) && !ready.hasExpired()) {
    QThread::msleep(10);
  }
  QVERIFY2(!ready.hasExpired(), "the game never took over the signals");

  settings_test::Replacements replacements(settings);
  QVERIFY(replacements.watching());
  const auto pid = static_cast<pid_t>(process.processId());
  // A signal ignored from the start stays ignored: the game plays on.
  for (const int number : ignored) ::kill(pid, number);
  if (!ignored.isEmpty()) {
    QVERIFY(!process.waitForFinished(500));
    QCOMPARE(replacements.Count(), 0);
  }
  for (const int number : sent) ::kill(pid, number);
  QVERIFY(process.waitForFinished(10000));
  QCOMPARE(process.exitStatus(), QProcess::NormalExit);
  QCOMPARE(process.exitCode(), 0);
  QCOMPARE(replacements.Count(), 1);
  QVERIFY(!GetIniValue(settings, kSettingsSection, kXposKey).empty());
  QVERIFY(!GetIniValue(settings, kSettingsSection, kYposKey).empty());
  QCOMPARE(GetIniValue(settings, kSettingsSection, kMaxKey), "0");
}

}  // namespace
}  // namespace zunoria

QTEST_GUILESS_MAIN(zunoria::QuitSignalTest)
#include "quit_signal_test.moc"
