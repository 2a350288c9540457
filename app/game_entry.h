// The game from its command line to its end, as the program's entry runs it. The start-up
// benchmark runs the same, with files of its own and a look at the first frame.
#pragma once

#include <filesystem>
#include <functional>

namespace zunoria {

class Form1;

struct GameStart {
  // Empty: the player's own files.
  std::filesystem::path settingsFile;
  std::filesystem::path recordsFile;
  // Called with the main window just before it is shown.
  std::function<void(Form1&)> beforeShow;
};

// Returns only when the command line or the display ends the run before the window shows;
// otherwise the process ends with the game.
int RunGame(int argc, char* argv[], const GameStart& start = {});

}  // namespace zunoria
