// The game's start-up, timed: the program's own entry, with a first-frame probe on the main
// window. The settings file comes from the command line, and the records are kept beside it, so
// the measurement never touches a player's files.
// Usage: zunoria_startup_probe SETTINGS_FILE
#include <cstdio>
#include <filesystem>

#include "app/game_entry.h"
#include "bench/first_frame_probe.h"
#include "ui/window/form1.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SETTINGS_FILE\n", argv[0]);
    return 2;
  }
  zunoria::GameStart start;
  start.settingsFile = argv[1];
  start.recordsFile = std::filesystem::path(argv[1]).replace_filename("records.sqlite3");
  start.beforeShow = [](zunoria::Form1& form) { new zunoria::bench::FirstFrameProbe(&form); };
  // The game's command line is the program's name alone, as a player starts it.
  int gameArgc = 1;
  return zunoria::RunGame(gameArgc, argv, start);
}
