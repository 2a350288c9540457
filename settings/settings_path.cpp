#include "settings/settings_path.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

#include "settings/file_descriptor.h"
#include "settings/file_target.h"

namespace zunoria::settings_path {
namespace {

// What the kernel reports as the executable after the file was replaced, for instance by a
// package upgrade while the game runs.
constexpr std::string_view kDeletedSuffix = " (deleted)";

// Folders whose programs belong to the system or to a package, wherever the build was configured to
// install: a copy built for /usr/local and packaged for /usr is installed in both places.
constexpr std::array<std::string_view, 4> kSystemPrefixes = {"/usr", "/opt", "/bin", "/sbin"};

// Whole folder names only: /usr/games lies under /usr, /usrlocal does not.
bool IsWithin(const std::filesystem::path& directory, const std::filesystem::path& prefix) {
  const auto [end_of_prefix, at] =
      std::mismatch(prefix.begin(), prefix.end(), directory.begin(), directory.end());
  return end_of_prefix == prefix.end();
}

// Without "." and ".." segments and without a trailing separator, so that equal folders compare
// equal.
std::filesystem::path Normal(const std::filesystem::path& directory) {
  std::filesystem::path normal = directory.lexically_normal();
  if (normal.has_relative_path() && !normal.has_filename()) normal = normal.parent_path();
  return normal;
}

bool IsInstalledDirectory(const std::filesystem::path& directory, const InstallLayout& layout) {
  if (!directory.is_absolute()) return false;
  const std::filesystem::path here = Normal(directory);
  const std::filesystem::path& install_bindir = layout.bindir;
  if (install_bindir.is_absolute()) {
    // The running executable's folder has its links resolved; the configured one may not.
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(install_bindir, error);
    if (here == Normal(install_bindir) || (!error && here == Normal(resolved))) return true;
  }
  if (std::any_of(kSystemPrefixes.begin(), kSystemPrefixes.end(), [&](std::string_view prefix) {
        return IsWithin(here, std::filesystem::path(prefix));
      })) {
    return true;
  }
  std::error_code error;
  return layout.installed_file.is_relative() && !layout.installed_file.empty() &&
         std::filesystem::is_regular_file(here / layout.installed_file, error);
}

bool IsWritableDirectory(const std::filesystem::path& directory) {
  return !directory.empty() &&
         ::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Relative values are to be ignored, as the XDG base directory rules ask.
std::filesystem::path UserDirectory(const std::string& xdg_value, const std::string& home_value,
                                    std::string_view below_home) {
  const std::filesystem::path xdg(xdg_value);
  if (xdg.is_absolute()) return xdg;
  const std::filesystem::path home(home_value);
  if (home.is_absolute()) return home / below_home;
  return {};
}

// The executable's own name, also after the file was replaced while it runs.
std::string ExecutableName(const std::filesystem::path& executable) {
  std::string name = executable.filename().string();
  struct stat info;
  if (name.ends_with(kDeletedSuffix) && ::lstat(executable.c_str(), &info) != 0) {
    name.resize(name.size() - kDeletedSuffix.size());
  }
  return name;
}

// BESIDE is the file's place beside the executable, USER_DIRECTORY the user's folder for it.
std::filesystem::path ChoosePath(const std::filesystem::path& executable,
                                 const std::filesystem::path& beside,
                                 const std::filesystem::path& user_directory,
                                 std::string_view file_name, const InstallLayout& layout) {
  bool installed = false;
  if (executable.has_filename()) {
    const std::filesystem::path directory = executable.parent_path();
    installed = IsInstalledDirectory(directory, layout);
    if (!installed && IsWritableDirectory(directory)) return beside;
  }
  if (!user_directory.empty()) return user_directory / "zunoria" / file_name;
  // With nowhere better to go, a copy in a folder of its own keeps its file there and loses what
  // it cannot write; an installed one writes nothing into the system's folders.
  return installed ? std::filesystem::path() : beside;
}

}  // namespace

InstallLayout BuiltInstallLayout() { return {ZUNORIA_INSTALL_FULL_BINDIR, ZUNORIA_INSTALLED_FILE}; }

std::filesystem::path SettingsPathFor(const std::filesystem::path& executable,
                                      const ConfigEnvironment& environment,
                                      const InstallLayout& layout) {
  std::filesystem::path beside;
  if (executable.has_filename()) {
    beside = executable.parent_path() / std::filesystem::path(ExecutableName(executable)).stem();
    beside += ".ini";
  }
  return ChoosePath(executable, beside,
                    UserDirectory(environment.xdg_config_home, environment.home, ".config"),
                    "zunoria.ini", layout);
}

std::filesystem::path DataPathFor(const std::filesystem::path& executable, std::string_view name,
                                  const ConfigEnvironment& environment,
                                  const InstallLayout& layout) {
  std::filesystem::path beside;
  if (executable.has_filename()) beside = executable.parent_path() / name;
  return ChoosePath(executable, beside,
                    UserDirectory(environment.xdg_data_home, environment.home, ".local/share"),
                    name, layout);
}

ConfigEnvironment CurrentEnvironment() {
  ConfigEnvironment environment;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) environment.xdg_config_home = xdg;
  if (const char* xdg = std::getenv("XDG_DATA_HOME")) environment.xdg_data_home = xdg;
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

bool CreateMissingDirectories(const std::filesystem::path& directory) {
  files::FileDescriptor parent(
      ::open(directory.is_absolute() ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  for (const std::filesystem::path& part : directory.relative_path()) {
    if (!parent.valid()) return false;
    if (part.empty() || part == ".") continue;
    const std::string name = part.string();
    files::FileDescriptor here(
        ::openat(parent.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!here.valid() && errno == ENOENT) {
      // Made from the parent already open, so the owner checked is that of the folder written.
      struct stat info {};
      if (::fstat(parent.get(), &info) != 0) return false;
      if (info.st_uid != ::geteuid()) {
        files::SayRefused(directory, files::Refusal::kForeignFolder);
        return false;
      }
      if (::mkdirat(parent.get(), name.c_str(), 0700) != 0 && errno != EEXIST) return false;
      here = files::FileDescriptor(
          ::openat(parent.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    parent = std::move(here);
  }
  return parent.valid();
}

}  // namespace zunoria::settings_path
