// 表示の大きさ: how large the main window is drawn, 100, 150 or 200 percent of its size in
// twips, kept across runs in the settings file's own section, as the 出題 choice is, so that
// [Data] holds only what it always has.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include <QSize>

namespace zunoria {

inline constexpr std::string_view kDisplaySection = "Display";
inline constexpr std::string_view kDisplaySizeKey = "Size";

// The sizes the player can choose, smallest first; the first is the default.
inline constexpr std::array<int, 3> kDisplaySizes = {100, 150, 200};

// The size from its stored text, the percent as written by SaveDisplaySize; anything else
// (missing, "150%", a hand-edited 175) reads as 100.
int ParseDisplaySize(std::string_view text);

int LoadDisplaySize(const std::filesystem::path& settingsFile);
// A failure to write is lost: the size then lasts this run only.
void SaveDisplaySize(const std::filesystem::path& settingsFile, int percent);

// The largest of the sizes whose window, its frame (frameMargins: the frame's width and height
// beyond the client area) included, fits into available, the screen less its panels; 100 when
// none does, as the window cannot be smaller than that.
int LargestFittingSize(const QSize& frameMargins, const QSize& available);

}  // namespace zunoria
