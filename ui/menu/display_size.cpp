/*
 * Turns the display size to and from its text in the settings file, and finds the largest size a
 * screen can hold, with the first of kDisplaySizes as the fallback throughout.
 */
#include "ui/menu/display_size.h"

#include <string>

#include "settings/settings_file.h"
#include "ui/look/twips.h"

namespace zunoria {

int ParseDisplaySize(std::string_view text) {
  for (const int percent : kDisplaySizes) {
    // The whole text must match: "150" gives 150, but "0150" gives 100.
    if (text == std::to_string(percent)) return percent;
  }
  return kDisplaySizes.front();
}

int LoadDisplaySize(const std::filesystem::path& settingsFile) {
  if (settingsFile.empty()) return kDisplaySizes.front();
  return ParseDisplaySize(GetIniValue(settingsFile, kDisplaySection, kDisplaySizeKey));
}

void SaveDisplaySize(const std::filesystem::path& settingsFile, int percent) {
  if (settingsFile.empty()) return;
  PutIniValue(settingsFile, kDisplaySection, kDisplaySizeKey, std::to_string(percent));
}

int LargestFittingSize(const QSize& frameMargins, const QSize& available) {
  // Relies on kDisplaySizes rising: going from the back, the first size that fits is the largest.
  for (auto size = kDisplaySizes.rbegin(); size != kDisplaySizes.rend(); ++size) {
    const QSize frame = TwipScale(*size).WindowSize() + frameMargins;
    if (frame.width() <= available.width() && frame.height() <= available.height()) return *size;
  }
  return kDisplaySizes.front();
}

}  // namespace zunoria
