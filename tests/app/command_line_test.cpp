// The command line: the game's own options, the refusal of unknown ones, and the real executable
// answering them (without a display where no window is wanted).
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include "app/command_line.h"
#include "info/app_info.h"

namespace {

using zunoria::CommandLineReply;

// The pointers lead into the byte arrays of the list passed in, so they hold only as long as that
// list does. A braced list written inside the call lives to the end of the full expression, which
// covers the function that receives the pointers. The program's own name is not among them: the
// first entry is the first real argument.
std::vector<const char*> Pointers(const QList<QByteArray>& arguments) {
  std::vector<const char*> pointers;
  for (const QByteArray& argument : arguments) pointers.push_back(argument.constData());
  return pointers;
}

// Columns on a terminal: CJK characters take two.
qsizetype Columns(const QString& line) {
  // toUcs4 joins surrogate pairs, so a character outside the basic plane is counted once. For
  // example "使い方: " is three wide characters and two narrow ones, 3 * 2 + 2 = 8 columns.
  qsizetype columns = 0;
  for (const char32_t c : line.toUcs4()) columns += c >= 0x2E80 ? 2 : 1;
  return columns;
}

// An X display number no server listens on here.
QString FreeDisplay() {
  // A running X server keeps a socket named after its number in this folder, so the first number
  // from 90 up without one is taken. With X90 present and X91 absent the result is ":91".
  for (int number = 90;; ++number) {
    if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
      return QStringLiteral(":%1").arg(number);
  }
}

// Ends in a newline because it is compared with the whole output, not with one line of it.
QString VersionLine() { return QStringLiteral("zunoria %1\n").arg(zunoria::kVersion); }

// The game's executable, started with a clean environment of the test's choosing.
struct Game {
  // Declared before the process, so it is destroyed after it: the folder is removed only once the
  // process object is gone.
  QTemporaryDir runtime;  // keeps Qt quiet about a missing XDG_RUNTIME_DIR
  QProcess process;

  // Starts the game without waiting for it, so each test has to wait for the start or the end
  // itself. The settings are "NAME=value" texts.
  Game(const QStringList& arguments, bool with_display, const QStringList& settings = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whatever display the tests run under must not reach the game, or the cases without a display
    // would depend on the machine.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    // A display for the game, where there is one, that no one sees.
    if (with_display)
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Applied last, so a case can put back a variable removed above or replace one set here. Only
    // the first "=" divides: "DISPLAY=:90" gives the name "DISPLAY" and the value ":90", and any
    // later "=" stays in the value.
    for (const QString& setting : settings) {
      environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZUNORIA_GAME_EXECUTABLE), arguments);
  }
  // A failed check returns from the test function early, and one test leaves the game running on
  // purpose. Both end here, and waiting after the kill lets the process be gone before its runtime
  // folder is.
  ~Game() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
    }
  }
};

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  // A row that is not answered leaves the output empty, since the test stops before comparing it.
  void ownOptions_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("output");
    // The help text comes from the function under test, so the rows below pin that "--help" and
    // "-h" agree, not the wording, which helpIsShortAndInBothLanguages looks at. Should there be
    // no reply, the default one stands in here and the "help" row then fails on its answered
    // column.
    const QString help = QString::fromStdString(
        zunoria::ReplyToOwnOptions(Pointers({"--help"})).value_or(CommandLineReply{}).text);
    QTest::newRow("nothing") << QList<QByteArray>{} << false << QString();
    QTest::newRow("version") << QList<QByteArray>{"--version"} << true << VersionLine();
    QTest::newRow("help") << QList<QByteArray>{"--help"} << true << help;
    QTest::newRow("short_help") << QList<QByteArray>{"-h"} << true << help;
    // The search for the game's own options has to go on past Qt's options and their values.
    QTest::newRow("after_qt_options")
        << QList<QByteArray>{"-style", "fusion", "--version"} << true << VersionLine();
    QTest::newRow("first_one_wins")
        << QList<QByteArray>{"--version", "--help"} << true << VersionLine();
    // Left to Qt, and judged once Qt has taken its own.
    QTest::newRow("qt_options") << QList<QByteArray>{"-platform", "offscreen"} << false
                                << QString();
    // No reply at this stage is not acceptance: an unknown option is refused later, by the check
    // of the arguments left over.
    QTest::newRow("unknown") << QList<QByteArray>{"--bogus"} << false << QString();
    QTest::newRow("single_dash_version") << QList<QByteArray>{"-version"} << false << QString();
  }
  void ownOptions() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(bool, answered);
    QFETCH(QString, output);
    const auto reply = zunoria::ReplyToOwnOptions(Pointers(arguments));
    QCOMPARE(reply.has_value(), answered);
    // Rows that expect no reply are finished here; reading the empty optional below would be
    // undefined.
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
    // Together with the width check below this keeps the help within a terminal of 24 lines by 80
    // columns. The empty piece after the last newline counts 0 columns and passes.
    QVERIFY(text.count(u'\n') <= 24);
    for (const QString& line : text.split(u'\n')) QVERIFY2(Columns(line) <= 80, qPrintable(line));
  }

  // An empty error means that no reply is expected, which is how the test derives has_value. Only
  // the first argument is named in the error, so the "x" after "--bogus" does not appear.
  void leftOvers_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("none") << QList<QByteArray>{} << QString();
    QTest::newRow("unknown_long") << QList<QByteArray>{"--bogus", "x"}
                                  << QStringLiteral(
                                         "zunoria: 不明なオプションです / unknown option: --bogus");
    QTest::newRow("unknown_short")
        << QList<QByteArray>{"-x"}
        << QStringLiteral("zunoria: 不明なオプションです / unknown option: -x");
    QTest::newRow("file_name") << QList<QByteArray>{"game.ini"}
                               << QStringLiteral(
                                      "zunoria: 余分な引数です / unexpected argument: game.ini");
    // A dash with nothing after it counts as a plain argument, not as an option.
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
    // Text of the form "error\nhint\n" splits into three pieces, the last one empty. A missing
    // final newline would give two, an extra line four.
    QCOMPARE(lines.size(), 3);  // the error, the hint, and the end of the last line
    QCOMPARE(lines[0], error);
    QVERIFY(lines[1].contains(QStringLiteral("zunoria --help")));
    // The argument is repeated in full, so its length can push the line past 80 columns, and that
    // is accepted when the line ends with it. The "--bogus" line takes 9 + 20 + 3 + 16 + 7 = 55
    // columns.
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
    // None of the three display variables is set, so an answer that first tried to open a display
    // could not come out clean.
    Game game({option}, false);
    // A game that opened its window instead would still be running after ten seconds; the wait
    // then returns false and the destructor kills it.
    QVERIFY(game.process.waitForFinished(10000));
    QCOMPARE(game.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.process.exitCode(), 0);
    const QString output = QString::fromUtf8(game.process.readAllStandardOutput());
    if (option == QStringLiteral("--version")) {
      QCOMPARE(output, VersionLine());
    } else {
      QVERIFY(output.startsWith(QStringLiteral("使い方: zunoria")));
    }
    // Anything printed here, a warning by Qt included, fails the test.
    QCOMPARE(game.process.readAllStandardError(), QByteArray());
  }

  void executableRefusesUnknownOption() {
    // Here the game does get a platform, so this covers the path where Qt starts, takes "-style
    // fusion" and leaves "--bogus" behind.
    Game game({QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--bogus")},
              true);
    QVERIFY(game.process.waitForFinished(10000));
    QCOMPARE(game.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.process.exitCode(), 2);
    QCOMPARE(game.process.readAllStandardOutput(), QByteArray());
    const QStringList lines =
        QString::fromUtf8(game.process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    // The error and the hint; the empty piece after the last newline is skipped by the split.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].endsWith(QStringLiteral("unknown option: --bogus")));
  }

  // With no display the game still tells Qt's options from unknown ones, which it refuses as
  // with a display; otherwise it says which display it could not reach.
  void withoutDisplay_data() {
    // Exit code 1 stands for a display that cannot be used and 2 for a bad argument. The argument
    // wins where both apply, as in the last row, which names a refused display and still expects
    // 2.
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QString>("named");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");  // on the first line
    const QString none = QStringLiteral(
        "zunoria: ディスプレイがありません (DISPLAY も WAYLAND_DISPLAY もありません)。");
    QTest::newRow("nothing") << QList<QByteArray>{} << QString() << 1 << none;
    // Mixes the forms an option can take: value in the next argument, value after "=", no value,
    // one dash or two. Were "s1" not taken as the value of "--session", it would count as an extra
    // argument and the code would be 2.
    QTest::newRow("qt_options_taken_later")
        << QList<QByteArray>{"-style",       "fusion",    "-reverse", "--stylesheet=a.qss",
                             "-widgetcount", "--session", "s1",       "-qmljsdebugger=port:1"}
        << QString() << 1 << none;
    QTest::newRow("refused_display")
        << QList<QByteArray>{} << QStringLiteral("DISPLAY=:9") << 1
        << QStringLiteral("zunoria: ディスプレイ DISPLAY=:9 に接続できません。");
    QTest::newRow("unknown_after_qt_option")
        << QList<QByteArray>{"-style", "fusion", "--bogus"} << QString() << 2
        << QStringLiteral("zunoria: 不明なオプションです / unknown option: --bogus");
    // A style's name is the option's value, not an argument of its own.
    QTest::newRow("value_is_not_an_argument")
        << QList<QByteArray>{"-style", "--bogus"} << QString() << 1 << none;
    QTest::newRow("file_name") << QList<QByteArray>{"game.ini"} << QStringLiteral("DISPLAY=:9") << 2
                               << QStringLiteral(
                                      "zunoria: 余分な引数です / unexpected argument: game.ini");
  }
  void withoutDisplay() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QString, named);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    const auto reply = zunoria::ReplyWithoutDisplay(Pointers(arguments), named.toStdString());
    QCOMPARE(reply.exit_code, exitCode);
    const QString text = QString::fromStdString(reply.text);
    QVERIFY2(text.startsWith(said), qPrintable(text));
    // The checks below describe the line about the display; a refused argument has its own text,
    // already compared above.
    if (exitCode != 1) return;
    // One line, in both languages, that names the display twice and sends the player to a desktop.
    QCOMPARE(text.count(u'\n'), 1);
    QVERIFY(text.endsWith(u'\n'));
    // Everything after the first " / " is the English half, and section 0 to 0 further down is the
    // Japanese one.
    const QString english = text.section(QStringLiteral(" / "), 1);
    QVERIFY2(english.contains(QStringLiteral("desktop")), qPrintable(text));
    QVERIFY2(text.section(QStringLiteral(" / "), 0, 0).contains(QStringLiteral("デスクトップ")),
             qPrintable(text));
    // With no display named, the variable's bare name is what the line has to mention.
    const QString display = named.isEmpty() ? QStringLiteral("DISPLAY") : named;
    QVERIFY2(english.contains(display), qPrintable(text));
  }

  // The real executable with no display, or a display no server answers on: no abort, no core.
  void executableWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("named");  // in the line, where the game could not connect
    // Found once, so that the rows use the same number in their settings and in the text they
    // expect.
    const QString display = FreeDisplay();
    QTest::newRow("no display") << QStringList{} << QStringList{} << 1 << QString();
    QTest::newRow("no display, Qt's options")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                       QStringLiteral("-reverse")}
        << QStringList{} << 1 << QString();
    QTest::newRow("no display, unknown option")
        << QStringList{QStringLiteral("-reverse"), QStringLiteral("--bogus")} << QStringList{} << 2
        << QString();
    QTest::newRow("X display refusing")
        << QStringList{} << QStringList{QStringLiteral("DISPLAY=") + display} << 1
        << QStringLiteral("DISPLAY=") + display;
    // A display given by option is named bare, as ":90", while one from the environment is named
    // with its variable, as "DISPLAY=:90".
    QTest::newRow("-display refusing") << QStringList{QStringLiteral("-display"), display,
                                                      QStringLiteral("-name"), QStringLiteral("z")}
                                       << QStringList{} << 1 << display;
    // Wayland looks the socket name up in XDG_RUNTIME_DIR, which is a fresh folder here, so
    // nothing can answer to it.
    QTest::newRow("Wayland display refusing")
        << QStringList{QStringLiteral("--platform"), QStringLiteral("wayland")}
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=zunoria-none")} << 1
        << QStringLiteral("WAYLAND_DISPLAY=zunoria-none");
    // The name stays empty because the refusal of the option comes first and says nothing of the
    // display.
    QTest::newRow("X display refusing, unknown option")
        << QStringList{QStringLiteral("-x")} << QStringList{QStringLiteral("DISPLAY=") + display}
        << 2 << QString();
  }
  void executableWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, settings);
    QFETCH(int, exitCode);
    QFETCH(QString, named);
    Game game(arguments, false, settings);
    QVERIFY(game.process.waitForFinished(10000));
    QCOMPARE(game.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.process.exitCode(), exitCode);
    QCOMPARE(game.process.readAllStandardOutput(), QByteArray());
    const QStringList lines =
        QString::fromUtf8(game.process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    if (exitCode == 2) {
      QCOMPARE(lines.size(), 2);
      QVERIFY2(lines[0].contains(QStringLiteral("unknown option")), qPrintable(lines[0]));
      return;
    }
    // A single line also shows that Qt added no message of its own beside the game's.
    QCOMPARE(lines.size(), 1);
    if (named.isEmpty()) {
      QVERIFY2(lines[0].contains(QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY")),
               qPrintable(lines[0]));
    } else {
      QVERIFY2(lines[0].contains(QStringLiteral("cannot connect to the display ") + named),
               qPrintable(lines[0]));
    }
  }

  // A platform plugin this Qt does not have is named as such, not blamed on the display.
  void withoutPlatform_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QString>("available");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    // The expected texts end in a newline, so although the test compares only the start, the first
    // line is pinned to its end. What follows it, such as the hint after an unknown option, is
    // left open.
    QTest::newRow("with Qt's list")
        << QList<QByteArray>{} << QStringLiteral("xcb, wayland") << 1
        << QStringLiteral(
               "zunoria: 表示のプラグイン「bogus」がありません。使えるのは xcb, wayland "
               "です / no display platform plugin \"bogus\"; the available ones are "
               "xcb, wayland\n");
    // With no list to show, the part about the available plugins is dropped from both languages.
    QTest::newRow("without a list")
        << QList<QByteArray>{} << QString() << 1
        << QStringLiteral(
               "zunoria: 表示のプラグイン「bogus」がありません。 / no display platform plugin "
               "\"bogus\"\n");
    QTest::newRow("unknown option first")
        << QList<QByteArray>{"-reverse", "--zz"} << QStringLiteral("xcb") << 2
        << QStringLiteral("zunoria: 不明なオプションです / unknown option: --zz\n");
  }
  void withoutPlatform() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QString, available);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    const auto reply =
        zunoria::ReplyWithoutPlatform(Pointers(arguments), "bogus", available.toStdString());
    QCOMPARE(reply.exit_code, exitCode);
    const QString text = QString::fromStdString(reply.text);
    QVERIFY2(text.startsWith(said), qPrintable(text));
  }

  // The real executable asked for a platform plugin that does not exist, by option or by the
  // environment, with a display that would have answered.
  void executableWithAMissingPlatform_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("exitCode");
    const QStringList display{QStringLiteral("DISPLAY=") + FreeDisplay()};
    QTest::newRow("-platform") << QStringList{QStringLiteral("-platform"), QStringLiteral("bogus")}
                               << display << 1;
    // The constructor removes this variable and then inserts the case's settings, so the value
    // given here is the one the game sees.
    QTest::newRow("QT_QPA_PLATFORM")
        << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=bogus")} << 1;
    QTest::newRow("-platform, unknown option")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("bogus"), QStringLiteral("-x")}
        << display << 2;
  }
  void executableWithAMissingPlatform() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, settings);
    QFETCH(int, exitCode);
    Game game(arguments, false, settings);
    QVERIFY(game.process.waitForFinished(10000));
    QCOMPARE(game.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.process.exitCode(), exitCode);
    const QStringList lines =
        QString::fromUtf8(game.process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    if (exitCode == 2) {
      // value(0) yields an empty string when nothing was printed, so the check fails with a
      // message where an index would be out of range.
      QVERIFY2(lines.value(0).contains(QStringLiteral("unknown option: -x")),
               qPrintable(lines.join(u'\n')));
      return;
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(QStringLiteral("no display platform plugin \"bogus\"; the "
                                              "available ones are ")),
             qPrintable(lines[0]));
    // Qt's own list, as this Qt has it.
    QVERIFY2(lines[0].contains(QStringLiteral("offscreen")), qPrintable(lines[0]));
    // The line for an unreachable display says "cannot connect", so this word would mean that the
    // wrong cause was reported.
    QVERIFY2(!lines[0].contains(QStringLiteral("connect")), qPrintable(lines[0]));
  }

  // Qt takes its own options, so the game starts and keeps running.
  void executableStartsWithQtOptions() {
    // The environment names no platform, so the game can only run here if Qt honours "--platform
    // offscreen" from the command line.
    Game game({QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-reverse"),
               QStringLiteral("--platform"), QStringLiteral("offscreen")},
              false);
    // Needed before the next check: waitForFinished also returns false for a process that never
    // started, so a missing executable would pass as a running game.
    QVERIFY(game.process.waitForStarted(10000));
    // Still running after a second and a half counts as started; the destructor then ends the
    // game.
    QVERIFY2(!game.process.waitForFinished(1500), game.process.readAllStandardError().constData());
  }
};

}  // namespace

// The test needs only a core application for its processes, so it runs without a display itself.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
