#include "settings/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "settings/bounded_file.h"
#include "settings/ini_text.h"
#include "settings/settings_path.h"

namespace zunoria {
namespace {

// A settings file that is a symbolic link (kept in a dotfiles folder, say) stays one: the link's
// target is what gets replaced.
std::filesystem::path ResolveLink(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return file;
  std::filesystem::path target = std::filesystem::canonical(file, error);
  return error ? file : target;
}

}  // namespace

std::string GetIniValue(const std::filesystem::path& file, std::string_view section,
                        std::string_view key) {
  try {
    files::ReadResult read = files::ReadRegularFile(file);
    if (read.status != files::ReadStatus::kRead) return {};
    return ini::FindValue(read.bytes, section, key);
  } catch (...) {
    return {};  // nothing is reported; a value that cannot be read is a missing one
  }
}

void PutIniValue(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view value) {
  try {
    const std::filesystem::path target = ResolveLink(file);
    files::ReadResult read = files::ReadRegularFile(target);
    if (read.status == files::ReadStatus::kUnusable) return;
    const bool exists = read.status == files::ReadStatus::kRead;
    // A file the user made read-only is left alone, although the directory would allow a rename.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return;
    const auto updated = ini::StoreValue(read.bytes, section, key, value);
    if (!updated) return;
    files::ReplaceFile(target, *updated, exists ? &read.info : nullptr);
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

std::string GetIniValue(std::string_view section, std::string_view key) {
  return GetIniValue(SettingsFilePath(), section, key);
}

void PutIniValue(std::string_view section, std::string_view key, std::string_view value) {
  const std::filesystem::path file = SettingsFilePath();
  try {
    settings_path::CreateMissingDirectories(file.parent_path());
  } catch (...) {
  }
  PutIniValue(file, section, key, value);
}

std::string ReadSetting(std::string_view section, std::string_view key) {
  return GetIniValue(section, key);
}

void WriteSetting(std::string_view section, std::string_view key, std::string_view value) {
  PutIniValue(section, key, value);
}

}  // namespace zunoria
