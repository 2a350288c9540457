// The game's start-up, timed: its entry exactly as app/main.cpp has it, with a first-frame probe on
// the main window. The settings file comes from the command line, and the records are kept
// beside it, so the measurement never touches a player's files.
// Usage: zunoria_startup_probe SETTINGS_FILE
#include <cstdio>
#include <filesystem>

#include <QApplication>

#include "app/application.h"
#include "bench/first_frame_probe.h"
#include "ui/window/form1.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SETTINGS_FILE\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  zunoria::SetUpApplication();
  zunoria::Form1 form(argv[1]);
  form.KeepRecords(std::filesystem::path(argv[1]).replace_filename("records.sqlite3"));
  new zunoria::bench::FirstFrameProbe(&form);
  form.show();
  return QApplication::exec();
}
