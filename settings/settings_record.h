// The game's own settings: the main window's position and the best time-attack count.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zunoria {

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

// Stores the position and the best count with one replacement of the file, leaving the text
// that storing them one by one (left edge, top edge, best count) would leave. The best count
// stored never goes down: the file is re-read and the larger of `record.max` and the stored one
// (another copy of the game may have stored it meanwhile) is what is written, and returned for
// the game to remember. A missing folder of the file is made, private to the user. A failure to
// write is ignored.
std::int32_t SaveSettings(const std::filesystem::path& file, const SettingsRecord& record);

// Stores only the best count, on the same terms.
std::int32_t SaveBestCount(const std::filesystem::path& file, std::int32_t best);

}  // namespace zunoria
