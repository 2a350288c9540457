#include "settings/settings_file.h"

#include <system_error>

#include "settings/bounded_file.h"
#include "settings/file_update.h"
#include "settings/ini_text.h"
#include "settings/settings_path.h"

namespace zunoria {

std::string GetIniValue(const std::filesystem::path& file, std::string_view section,
                        std::string_view key) {
  try {
    files::ReadResult read = files::ReadSettingsFile(file);
    if (read.status != files::ReadStatus::kRead) return {};
    return ini::FindValue(read.bytes, section, key);
  } catch (...) {
    return {};  // nothing is reported; a value that cannot be read is a missing one
  }
}

void PutIniValue(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view value) {
  try {
    files::UpdateFile(
        file, [&](std::string_view text) { return ini::StoreValue(text, section, key, value); });
  } catch (...) {
    // A failed write is silently lost, and the old file stays as it was.
  }
}

std::filesystem::path SettingsFilePath() {
  try {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) executable.clear();
    return settings_path::SettingsPathFor(executable, settings_path::CurrentEnvironment());
  } catch (...) {
    return {};
  }
}

}  // namespace zunoria
