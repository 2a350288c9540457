// The settings file: one value at a time, in the sectioned text form of Windows profile files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zunoria {

// The value under the key, spaces trimmed; empty when the file, the section or the key is
// missing or the file cannot be read.
std::string GetIniValue(const std::filesystem::path& file, std::string_view section,
                        std::string_view key);

// Stores the value under the key, creating the file, the section and the key as needed, and
// replacing the file whole; the file's folder must exist. A failure to write is ignored.
void PutIniValue(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view value);

// Where the game's settings file lies.
std::filesystem::path SettingsFilePath();

}  // namespace zunoria
