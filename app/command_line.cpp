/*
 * Builds the texts and exit codes with which the program answers its command line, and prints them
 * for the entry code. The Reply functions put an answer together without printing it;
 * AnswerOwnOptions and RefuseLeftOverArguments pass one on to Print. RunGame calls the first
 * before the application object exists and the second once that object has taken its options out
 * of argv. The two replies for a failed start look for an unknown argument first, and it outranks
 * the display or the plugin as the reason given. Translatable texts go through Say, which falls
 * back to the source text.
 */
#include "app/command_line.h"

#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "app/qt_translations.h"
#include "info/app_info.h"

namespace zunoria {
namespace {

// The command line speaks the player's language too, though it answers before the application
// (and its translators) exist: it reads the game's translation itself, once.
const QTranslator* CommandLineTranslator() {
  // The static keeps the result of the first call, a null one too, so the files are looked up once
  // per process.
  static const QTranslator* const translator = []() -> const QTranslator* {
    const QString folder = GameTranslationsFolder();
    const QString language = GameLanguage(QLocale::system().uiLanguages(), folder);
    if (language.isEmpty()) return nullptr;
    auto* loaded = new QTranslator;
    if (loaded->load(QStringLiteral("zunoria_") + language, folder)) return loaded;
    delete loaded;
    return nullptr;
  }();
  return translator;
}

// The source must be marked for the "CommandLine" context, or the lookup finds nothing. An unknown
// text comes back empty, which selects the source itself, read as UTF-8.
QString Say(const char* source) {
  const QTranslator* translator = CommandLineTranslator();
  const QString text = translator ? translator->translate("CommandLine", source) : QString();
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

// The macro marks the literal for the translation tools and leaves it as it is; the lookup happens
// in Say.
constexpr const char* kHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "使い方: zunoria [オプション]\n"
    "Usage: zunoria [OPTION]\n"
    "\n"
    "4個の数字を + - * / とカッコで組み合わせて 10 を作るパズルゲームです。\n"
    "A make-ten puzzle: combine four digits with + - * / and parentheses into 10.\n"
    "\n"
    "  -h, --help     この説明を表示して終了します\n"
    "                 show this help and exit\n"
    "      --version  バージョンを表示して終了します\n"
    "                 show the version and exit\n"
    "\n"
    "Qt の標準オプション (-platform, -style など) も使えます。\n"
    "Qt's standard options (-platform, -style and the like) work as well.\n");

constexpr const char* kHint = QT_TRANSLATE_NOOP(
    "CommandLine",
    "詳しくは 'zunoria --help' を参照 / Try 'zunoria --help' for more information.\n");

// The options Qt takes from the command line only after it has connected to the display: the
// widgets' own (style, style sheet, layout direction, the widget count), the session's and the
// plug-ins'. Qt accepts each with two dashes as well.
constexpr std::string_view kLaterQtOptionsWithValue[] = {"-style", "-stylesheet", "-session",
                                                         "-plugin"};
// The value sits in the same argument after the equals sign, so these match by prefix and count as
// one argument.
constexpr std::string_view kLaterQtOptionsJoined[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};
constexpr std::string_view kLaterQtFlags[] = {"-reverse", "-widgetcount"};

// How many arguments from arguments' start Qt would take as one of those options: 0 for none.
std::size_t LaterQtOption(std::span<const char* const> arguments) {
  // front() needs at least one argument, which the loop in RefuseBeforeThePlatform ensures.
  std::string_view option = arguments.front();
  if (option.starts_with("--")) option.remove_prefix(1);
  for (const std::string_view flag : kLaterQtFlags) {
    if (option == flag) return 1;
  }
  for (const std::string_view prefix : kLaterQtOptionsJoined) {
    if (option.starts_with(prefix)) return 1;
  }
  for (const std::string_view name : kLaterQtOptionsWithValue) {
    // As the last argument the name has no value to take, so it counts as 0 and ends up among the
    // refused ones.
    if (option == name && arguments.size() > 1) return 2;
  }
  return 0;
}

// No reply passes through as no exit code, which tells the caller to go on starting.
std::optional<int> Print(const std::optional<CommandLineReply>& reply) {
  if (!reply) return std::nullopt;
  std::FILE* stream = reply->exit_code == 0 ? stdout : stderr;
  std::fwrite(reply->text.data(), 1, reply->text.size(), stream);
  std::fflush(stream);
  return reply->exit_code;
}

std::span<const char* const> AfterProgramName(int argc, const char* const* argv) {
  // With argc 0 the subtraction below would wrap round to a huge size.
  if (argc < 1 || argv == nullptr) return {};
  return {argv + 1, static_cast<std::size_t>(argc - 1)};
}

}  // namespace

// The first match decides: "--version --help" prints the version. Anything else is passed over,
// since Qt has not taken its own options yet.
std::optional<CommandLineReply> ReplyToOwnOptions(std::span<const char* const> arguments) {
  for (const char* argument : arguments) {
    const std::string_view option = argument;
    if (option == "--help" || option == "-h") return CommandLineReply{0, Utf8(Say(kHelp))};
    if (option == "--version") {
      return CommandLineReply{0, "zunoria " + std::string(kVersion) + "\n"};
    }
  }
  return std::nullopt;
}

std::optional<CommandLineReply> ReplyToLeftOverArguments(std::span<const char* const> arguments) {
  if (arguments.empty()) return std::nullopt;
  const std::string_view first = arguments.front();
  // A lone "-" is reported as an argument, "-x" as an option.
  const bool option = first.starts_with('-') && first.size() > 1;
  std::string text =
      Utf8(option ? Say(QT_TRANSLATE_NOOP("CommandLine",
                                          "zunoria: 不明なオプションです / unknown option: "))
                  : Say(QT_TRANSLATE_NOOP("CommandLine",
                                          "zunoria: 余分な引数です / unexpected argument: ")));
  // Just the first leftover is named, appended byte for byte as it was typed.
  text.append(first).append("\n").append(Utf8(Say(kHint)));
  return CommandLineReply{2, text};
}

namespace {

// What Qt had not taken yet when its platform failed to start, less the options it would have
// taken later: anything there is refused as with a display.
std::optional<CommandLineReply> RefuseBeforeThePlatform(std::span<const char* const> arguments) {
  // Holds the caller's pointers; the reply copies what it needs, so the vector may go when the
  // function returns.
  std::vector<const char*> left;
  while (!arguments.empty()) {
    const std::size_t taken = LaterQtOption(arguments);
    if (taken == 0) left.push_back(arguments.front());
    // Steps over an option together with its value: for "-style fusion --foo" it skips two
    // arguments, then keeps "--foo", which is refused with exit code 2.
    arguments = arguments.subspan(taken == 0 ? 1 : taken);
  }
  return ReplyToLeftOverArguments(left);
}

}  // namespace

CommandLineReply ReplyWithoutPlatform(std::span<const char* const> arguments,
                                      std::string_view platform, std::string_view available) {
  if (auto refusal = RefuseBeforeThePlatform(arguments)) return *std::move(refusal);
  const QString name = QString::fromUtf8(platform.data(), static_cast<qsizetype>(platform.size()));
  const QString list =
      QString::fromUtf8(available.data(), static_cast<qsizetype>(available.size()));
  // Both placeholders are filled in one arg call, so a "%2" inside the plugin's name is not
  // replaced by the list.
  const QString text =
      list.isEmpty()
          ? Say(QT_TRANSLATE_NOOP("CommandLine",
                                  "zunoria: 表示のプラグイン「%1」がありません。 / no display "
                                  "platform plugin \"%1\"\n"))
                .arg(name)
          : Say(QT_TRANSLATE_NOOP(
                    "CommandLine",
                    "zunoria: 表示のプラグイン「%1」がありません。使えるのは %2 です / "
                    "no display platform plugin \"%1\"; the available ones are %2\n"))
                .arg(name, list);
  return CommandLineReply{1, Utf8(text)};
}

CommandLineReply ReplyWithoutDisplay(std::span<const char* const> arguments,
                                     std::string_view named) {
  if (auto refusal = RefuseBeforeThePlatform(arguments)) return *std::move(refusal);
  const QString display = QString::fromUtf8(named.data(), static_cast<qsizetype>(named.size()));
  // The text for an unnamed display has no placeholder, so arg is applied to the other one alone.
  const QString text =
      named.empty()
          ? Say(QT_TRANSLATE_NOOP(
                "CommandLine",
                "zunoria: ディスプレイがありません (DISPLAY も WAYLAND_DISPLAY もありません)。"
                "デスクトップのメニューか、デスクトップ上の端末から起動してください / no display "
                "(neither DISPLAY nor WAYLAND_DISPLAY is set): start the game from the desktop's "
                "menu or from a terminal on the desktop\n"))
          : Say(QT_TRANSLATE_NOOP(
                    "CommandLine",
                    "zunoria: ディスプレイ %1 に接続できません。デスクトップのメニューか、"
                    "デスクトップ上の端末から起動してください / cannot connect to the display %1: "
                    "start the game from the desktop's menu or from a terminal on the desktop\n"))
                .arg(display);
  return CommandLineReply{1, Utf8(text)};
}

std::optional<int> AnswerOwnOptions(int argc, const char* const* argv) {
  return Print(ReplyToOwnOptions(AfterProgramName(argc, argv)));
}

// Call it after the application object is made; before that, Qt's own options would still be in
// argv and be refused.
std::optional<int> RefuseLeftOverArguments(int argc, const char* const* argv) {
  return Print(ReplyToLeftOverArguments(AfterProgramName(argc, argv)));
}

}  // namespace zunoria
