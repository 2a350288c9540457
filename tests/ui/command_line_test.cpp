// The command line: the game's own options, the refusal of unknown ones, and the real executable
// answering them (without a display where no window is wanted).
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include "info/app_info.h"
#include "ui/command_line.h"

namespace {

using zunoria::CommandLineReply;

// The pointers borrow the arrays' bytes, so the list must outlive their use. A temporary list, as
// in Pointers({"--help"}), lives to the end of the full expression and so covers the call it is
// passed to, but the result must not be kept beyond that.
std::vector<const char*> Pointers(const QList<QByteArray>& arguments) {
  std::vector<const char*> pointers;
  for (const QByteArray& argument : arguments) pointers.push_back(argument.constData());
  return pointers;
}

// Columns on a terminal: CJK characters take two.
qsizetype Columns(const QString& line) {
  // UCS-4 makes a character outside the basic plane one element instead of two surrogates. The
  // limit is coarse: anything from U+2E80 on counts as wide, so "使い方: " takes 3 * 2 + 2 = 8
  // columns.
  qsizetype columns = 0;
  for (const char32_t c : line.toUcs4()) columns += c >= 0x2E80 ? 2 : 1;
  return columns;
}

QString VersionLine() { return QStringLiteral("zunoria %1\n").arg(zunoria::kVersion); }

// The game's executable, started with a clean environment of the test's choosing.
struct Game {
  // Declared before the process, so the directory is removed only after the process object is
  // gone.
  QTemporaryDir runtime;  // keeps Qt quiet about a missing XDG_RUNTIME_DIR
  QProcess process;

  Game(const QStringList& arguments, bool with_display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Taken out so that the settings the test itself runs under cannot reach the game and hide
    // that it needs a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    // A display for the game, where there is one, that no one sees.
    if (with_display)
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(environment);
    // This returns before the game is up; a failed start shows only in the waits of the tests.
    process.start(QStringLiteral(ZUNORIA_GAME_EXECUTABLE), arguments);
  }
  ~Game() {
    // A failed check leaves its test early, perhaps with the game still running, and the test that
    // expects it to keep running always ends here. Waiting after the kill lets the process end
    // before its object is destroyed.
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
    }
  }
};

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void ownOptions_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("output");
    // The expected help comes from the function under test, so these rows prove only that --help
    // and -h agree; helpIsShortAndInBothLanguages looks at the wording. With value_or a missing
    // answer does not break the table, and fails later in ownOptions.
    const QString help = QString::fromStdString(
        zunoria::ReplyToOwnOptions(Pointers({"--help"})).value_or(CommandLineReply{}).text);
    QTest::newRow("nothing") << QList<QByteArray>{} << false << QString();
    QTest::newRow("version") << QList<QByteArray>{"--version"} << true << VersionLine();
    QTest::newRow("help") << QList<QByteArray>{"--help"} << true << help;
    QTest::newRow("short_help") << QList<QByteArray>{"-h"} << true << help;
    // The search must go on past an option of Qt's and its value to find --version.
    QTest::newRow("after_qt_options")
        << QList<QByteArray>{"-style", "fusion", "--version"} << true << VersionLine();
    QTest::newRow("first_one_wins")
        << QList<QByteArray>{"--version", "--help"} << true << VersionLine();
    // Left to Qt, and judged once Qt has taken its own.
    QTest::newRow("qt_options") << QList<QByteArray>{"-platform", "offscreen"} << false
                                << QString();
    QTest::newRow("unknown") << QList<QByteArray>{"--bogus"} << false << QString();
    // One dash is enough for -h but not for the long name.
    QTest::newRow("single_dash_version") << QList<QByteArray>{"-version"} << false << QString();
  }
  void ownOptions() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(bool, answered);
    QFETCH(QString, output);
    const auto reply = zunoria::ReplyToOwnOptions(Pointers(arguments));
    // An empty optional means that the game has no answer of its own and starts normally; such
    // rows end here, before the reply is read.
    QCOMPARE(reply.has_value(), answered);
    if (!reply) return;
    QCOMPARE(reply->exit_code, 0);
    QCOMPARE(QString::fromStdString(reply->text), output);
  }

  void helpIsShortAndInBothLanguages() {
    const auto reply = zunoria::ReplyToOwnOptions(Pointers({"--help"}));
    QVERIFY(reply.has_value());
    const QString text = QString::fromStdString(reply->text);
    QVERIFY(
        text.startsWith(QStringLiteral("使い方: zunoria [オプション]\nUsage: zunoria [OPTION]\n")));
    for (const char* mentioned : {"--help", "--version", "-platform", "-style", "終了", "exit"}) {
      QVERIFY2(text.contains(QString::fromUtf8(mentioned)), mentioned);
    }
    // Together with the width check below, this keeps the help within a terminal of 24 lines by 80
    // columns.
    QVERIFY(text.count(u'\n') <= 24);
    for (const QString& line : text.split(u'\n')) QVERIFY2(Columns(line) <= 80, qPrintable(line));
  }

  void leftOvers_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("none") << QList<QByteArray>{} << QString();
    // Only the first argument left over is named: the x does not appear in the message.
    QTest::newRow("unknown_long") << QList<QByteArray>{"--bogus", "x"}
                                  << QStringLiteral(
                                         "zunoria: 不明なオプションです / unknown option: --bogus");
    QTest::newRow("unknown_short")
        << QList<QByteArray>{"-x"}
        << QStringLiteral("zunoria: 不明なオプションです / unknown option: -x");
    QTest::newRow("file_name") << QList<QByteArray>{"game.ini"}
                               << QStringLiteral(
                                      "zunoria: 余分な引数です / unexpected argument: game.ini");
    // A dash with nothing after it is reported as a stray argument, not as an option.
    QTest::newRow("lone_dash") << QList<QByteArray>{"-"}
                               << QStringLiteral(
                                      "zunoria: 余分な引数です / unexpected argument: -");
  }
  void leftOvers() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QString, error);
    const auto reply = zunoria::ReplyToLeftOverArguments(Pointers(arguments));
    QCOMPARE(reply.has_value(), !error.isEmpty());
    if (!reply) return;
    QCOMPARE(reply->exit_code, 2);
    const QStringList lines = QString::fromStdString(reply->text).split(u'\n');
    QCOMPARE(lines.size(), 3);  // the error, the hint, and the end of the last line
    QCOMPARE(lines[0], error);
    QVERIFY(lines[1].contains(QStringLiteral("zunoria --help")));
    // The row without arguments has returned above, so arguments[0] exists here.
    QVERIFY(Columns(lines[0]) <= 80 || lines[0].endsWith(QString::fromLatin1(arguments[0])));
    QVERIFY(Columns(lines[1]) <= 80);
    QVERIFY(lines[2].isEmpty());
  }

  // Asked for its version or its help, the game needs no display and opens no window.
  void executableAnswersWithoutDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("version") << QStringLiteral("--version");
    QTest::newRow("help") << QStringLiteral("--help");
  }
  void executableAnswersWithoutDisplay() {
    QFETCH(QString, option);
    Game game({option}, false);
    // False if the game did not start or still runs after ten seconds; the exit status and code
    // mean something only once it has ended.
    QVERIFY(game.process.waitForFinished(10000));
    QCOMPARE(game.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.process.exitCode(), 0);
    const QString output = QString::fromUtf8(game.process.readAllStandardOutput());
    if (option == QStringLiteral("--version")) {
      QCOMPARE(output, VersionLine());
    } else {
      QVERIFY(output.startsWith(QStringLiteral("使い方: zunoria")));
    }
    // A single warning from Qt would fail this, which is why Game supplies a runtime directory.
    QCOMPARE(game.process.readAllStandardError(), QByteArray());
  }

  void executableRefusesUnknownOption() {
    // The offscreen platform is needed because left-over arguments are judged only after Qt has
    // taken its own, here -style and its value.
    Game game({QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--bogus")},
              true);
    QVERIFY(game.process.waitForFinished(10000));
    QCOMPARE(game.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.process.exitCode(), 2);
    QCOMPARE(game.process.readAllStandardOutput(), QByteArray());
    const QStringList lines =
        QString::fromUtf8(game.process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    // The error and the hint, and nothing from Qt besides; the empty part after the last newline
    // is skipped.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].endsWith(QStringLiteral("unknown option: --bogus")));
  }

  // Qt takes its own options, so the game starts and keeps running.
  void executableStartsWithQtOptions() {
    // The environment names no platform, so the game can start only if Qt takes it from the
    // option, here written with two dashes.
    Game game({QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-reverse"),
               QStringLiteral("--platform"), QStringLiteral("offscreen")},
              false);
    QVERIFY(game.process.waitForStarted(10000));
    // Running out of time is the success here: a refused option would have ended the game within
    // the 1.5 seconds. The destructor of Game then stops it.
    QVERIFY2(!game.process.waitForFinished(1500), game.process.readAllStandardError().constData());
  }
};

}  // namespace

// The test runs on a core application alone, so it needs no display itself; only the games it
// starts may.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
