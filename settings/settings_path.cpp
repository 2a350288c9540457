#include "settings/settings_path.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace zunoria::settings_path {
namespace {

// What the kernel reports as the executable after the file was replaced, for instance by a
// package upgrade while the game runs.
constexpr std::string_view kDeletedSuffix = " (deleted)";

bool IsWritableDirectory(const std::filesystem::path& directory) {
  return !directory.empty() &&
         ::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::filesystem::path ConfigHome(const ConfigEnvironment& environment) {
  // Relative values are to be ignored, as the XDG base directory rules ask.
  const std::filesystem::path xdg(environment.xdg_config_home);
  if (xdg.is_absolute()) return xdg;
  const std::filesystem::path home(environment.home);
  if (home.is_absolute()) return home / ".config";
  return {};
}

}  // namespace

std::filesystem::path SettingsPathFor(const std::filesystem::path& executable,
                                      const ConfigEnvironment& environment) {
  std::filesystem::path beside;
  if (executable.has_filename()) {
    std::string name = executable.filename().string();
    struct stat info;
    if (name.ends_with(kDeletedSuffix) && ::lstat(executable.c_str(), &info) != 0) {
      name.resize(name.size() - kDeletedSuffix.size());
    }
    beside = executable.parent_path() / std::filesystem::path(name).stem();
    beside += ".ini";
    if (IsWritableDirectory(executable.parent_path())) return beside;
  }
  const std::filesystem::path config = ConfigHome(environment);
  // With nowhere better to go, the file stays beside the executable and writes are lost.
  if (config.empty()) return beside;
  return config / "zunoria" / "zunoria.ini";
}

ConfigEnvironment CurrentEnvironment() {
  ConfigEnvironment environment;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) environment.xdg_config_home = xdg;
  if (const char* home = std::getenv("HOME"); home && *home) {
    environment.home = home;
    return environment;
  }
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir) {
    environment.home = found->pw_dir;
  }
  return environment;
}

void CreateMissingDirectories(const std::filesystem::path& directory) {
  std::filesystem::path partial;
  for (const std::filesystem::path& part : directory) {
    partial /= part;
    if (part == "/" || part.empty()) continue;
    ::mkdir(partial.c_str(), 0700);  // EEXIST is the usual answer and fine
  }
}

}  // namespace zunoria::settings_path
