// The settings file: one value at a time, in the sectioned text form of Windows profile files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zunoria {

// The low-level pair works on any file.
std::string GetIniValue(const std::filesystem::path& file, std::string_view section,
                        std::string_view key);
void PutIniValue(const std::filesystem::path& file, std::string_view section,
                 std::string_view key, std::string_view value);

// Where the game's settings file lies.
std::filesystem::path SettingsFilePath();

// The game's entry points, on SettingsFilePath().
std::string GetIniValue(std::string_view section, std::string_view key);
void PutIniValue(std::string_view section, std::string_view key, std::string_view value);
std::string ReadSetting(std::string_view section, std::string_view key);
void WriteSetting(std::string_view section, std::string_view key, std::string_view value);

}  // namespace zunoria
