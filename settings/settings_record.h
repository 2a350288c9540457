// The game's own settings: the main window's position and the best time-attack count.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zunoria {

// Where the file keeps the record: its section and the keys of the three values.
inline constexpr std::string_view kSettingsSection = "Data";
inline constexpr std::string_view kXposKey = "XPOS";
inline constexpr std::string_view kYposKey = "YPOS";
inline constexpr std::string_view kMaxKey = "MAX";

struct SettingsRecord {
  // The window's left and top edges in twips, as the texts stored; empty when missing. When
  // saving, an empty edge is left as it is stored.
  std::string xpos;
  std::string ypos;
  // The best time-attack count: the stored number rounded to 32 bits, halves to even; 0 when it
  // is missing or no such number.
  std::int32_t max = 0;
};

// All three values from one read of the file.
SettingsRecord LoadSettings(const std::filesystem::path& file);

struct SaveResult {
  // The best count for the game to remember: the larger of the one saved and the stored one.
  std::int32_t best = 0;
  // Another copy of the game held the file's folder throughout the patience given: nothing was
  // written, and the same values should be saved again a little later.
  bool busy = false;
};

// How long a save in the middle of the game waits for another copy's write, and how long the
// closing step does, with its window already gone, before it leaves the file as it was.
inline constexpr std::chrono::milliseconds kSavePatience{2000};
inline constexpr std::chrono::milliseconds kClosingPatience{30000};

// Stores the position and the best count with one replacement of the file, as storing them one
// by one would leave it. The best count never goes down: the larger of `record.max` and the one
// stored meanwhile (by another copy of the game) is written and returned. A missing folder is
// made, private to the user; a failure to write is ignored, a refusal (a link, a folder not the
// user's) said once on standard error.
SaveResult SaveSettings(const std::filesystem::path& file, const SettingsRecord& record,
                        std::chrono::milliseconds patience = kSavePatience);

// Stores only the best count, on the same terms.
SaveResult SaveBestCount(const std::filesystem::path& file, std::int32_t best,
                         std::chrono::milliseconds patience = kSavePatience);

// The one line on standard error with which the closing step gives up a save that stayed busy.
void SayNotSaved(const std::filesystem::path& file);

}  // namespace zunoria
