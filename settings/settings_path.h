// Where the settings file lies, worked out from values the caller supplies.
#pragma once

#include <filesystem>
#include <string>

namespace zunoria::settings_path {

struct ConfigEnvironment {
  std::string xdg_config_home;  // $XDG_CONFIG_HOME; empty when unset
  std::string home;             // $HOME, or the home directory of the user when that is unset
};

// Beside the executable, with its base name and ".ini", when the executable's directory is
// writable for this process; otherwise zunoria/zunoria.ini in the user's configuration directory.
std::filesystem::path SettingsPathFor(const std::filesystem::path& executable,
                                      const ConfigEnvironment& environment);

// The process's own environment, as SettingsPathFor expects it.
ConfigEnvironment CurrentEnvironment();

// Creates each missing directory of the path with mode 0700 (the configuration directory holds
// nobody else's business). Existing directories are left as they are.
void CreateMissingDirectories(const std::filesystem::path& directory);

}  // namespace zunoria::settings_path
