// One run of the game's settings code in a process of its own, as a copy of the game would do
// it: reads the record, saves a position and a best count, and reports. Used where a test needs
// a fresh process: another user, a traced or stalled writer, what reaches standard error.
//
//   settings_save_tool [--named] FILE BEST [PATIENCE_MS]
//
// Prints "read=N saved=N busy=0|1" on standard output.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "settings/bounded_file.h"
#include "settings/settings_record.h"

int main(int argc, char* argv[]) {
  int at = 1;
  if (at < argc && std::string_view(argv[at]) == "--named") {
    zunoria::files::AllowUnnamedTemporaries(false);
    ++at;
  }
  if (argc - at < 2) {
    std::fprintf(stderr, "usage: settings_save_tool [--named] FILE BEST [PATIENCE_MS]\n");
    return 2;
  }
  const std::filesystem::path file = argv[at];
  const auto best = static_cast<std::int32_t>(std::strtol(argv[at + 1], nullptr, 10));
  const std::chrono::milliseconds patience(argc - at > 2 ? std::strtol(argv[at + 2], nullptr, 10)
                                                         : zunoria::kSavePatience.count());
  const zunoria::SettingsRecord read = zunoria::LoadSettings(file);
  const zunoria::SaveResult saved = zunoria::SaveSettings(file, {"15", "30", best}, patience);
  std::printf("read=%d saved=%d busy=%d\n", read.max, saved.best, saved.busy ? 1 : 0);
  return 0;
}
