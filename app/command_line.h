// The game's command line: --help and --version, and a refusal of whatever neither the game nor
// Qt understands. Qt's own options (-platform, -style and the like) are Qt's business.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zunoria {

struct CommandLineReply {
  int exit_code;
  // For standard output when the exit code is 0, for standard error otherwise.
  std::string text;
};

// The game's own options, read before Qt sees the command line so that they need no display.
// Nothing when the command line starts the game.
std::optional<CommandLineReply> ReplyToOwnOptions(std::span<const char* const> arguments);

// What is left once Qt has taken out its own options: any of it is an error, and the game does
// not start.
std::optional<CommandLineReply> ReplyToLeftOverArguments(std::span<const char* const> arguments);

// When Qt cannot connect to a display: what it has left of the command line by then, which
// still holds the options it takes once it has one. An argument neither Qt nor the game knows
// is refused as with a display (exit code 2); otherwise the reply names the display, named as
// it was asked for ("DISPLAY=:1", ":1" after -display; empty when none was), and how the game is
// started (exit code 1).
CommandLineReply ReplyWithoutDisplay(std::span<const char* const> arguments,
                                     std::string_view named);

// When Qt has no platform plugin of the name asked for (-platform or QT_QPA_PLATFORM): as above,
// an unknown argument is refused first; otherwise the reply names the plugin and the ones Qt
// has, as Qt lists them ("xcb, wayland"; empty when it gave no list), with exit code 1.
CommandLineReply ReplyWithoutPlatform(std::span<const char* const> arguments,
                                      std::string_view platform, std::string_view available);

// For main(), with its argc and argv: print the reply, if there is one, and give its exit code.
std::optional<int> AnswerOwnOptions(int argc, const char* const* argv);
std::optional<int> RefuseLeftOverArguments(int argc, const char* const* argv);

}  // namespace zunoria
