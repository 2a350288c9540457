// A scratch directory per test, and the small file chores the tests share.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/bounded_file.h"

namespace zunoria::settings_test {

// Created empty under the system's temporary directory and removed with everything in it.
// Open to all users, so a child process that dropped root can still reach what lies inside.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
std::string ReadBytes(const std::filesystem::path& file);

// The names in the directory, sorted; shows leftovers such as stray temporary files.
std::vector<std::string> EntryNames(const std::filesystem::path& directory);

struct stat StatOf(const std::filesystem::path& file);  // lstat; fails the test when missing

// Sets the umask for the lifetime of the object.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;
  ~ScopedUmask() { ::umask(old_); }

 private:
  mode_t old_;
};

// Temporaries with a name, as on file systems without unnamed files, while the object lives;
// children forked meanwhile write the same way.
class ScopedTemporaries {
 public:
  explicit ScopedTemporaries(bool named) { files::AllowUnnamedTemporaries(!named); }
  ScopedTemporaries(const ScopedTemporaries&) = delete;
  ScopedTemporaries& operator=(const ScopedTemporaries&) = delete;
  ~ScopedTemporaries() { files::AllowUnnamedTemporaries(true); }
};

// For test names: which way the temporaries went.
inline const char* TemporariesName(bool named) { return named ? "named" : "unnamed"; }

}  // namespace zunoria::settings_test
