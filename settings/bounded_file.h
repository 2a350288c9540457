// Whole-file reads that cannot hang or run away, and replacement that never leaves a torn file.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "settings/file_target.h"
#include "settings/replacing_file.h"

namespace zunoria::files {

// Far above any settings file the game writes, small enough that a stray huge file costs nothing.
// The writer keeps to it too, so that it never leaves a file its reader turns down.
inline constexpr std::size_t kMaxFileSize = std::size_t{1} << 20;

enum class ReadStatus {
  kRead,      // bytes holds the whole file
  kMissing,   // no file of that name
  kUnusable,  // not a regular file, larger than kMaxFileSize, not readable, or refused
};

struct ReadResult {
  ReadStatus status = ReadStatus::kUnusable;
  std::string bytes;
  struct stat info {};  // of the file read, when kRead
};

// Opens without blocking (a FIFO in the file's place must not hang the game), never through a
// link swapped in since the target was found, and reads at most kMaxFileSize bytes.
ReadResult ReadTarget(const Target& target);

// The settings file at the path, by the rules of FindTarget; a refused link is said on standard
// error and reads as unusable.
ReadResult ReadSettingsFile(const std::filesystem::path& file);

// Writes the bytes to a new file beside the target and puts it in the target's place, as
// ReplacingFile does; without `old` the new file is private to the user (0600). False, with the
// target untouched, when any step fails.
bool ReplaceFile(const Target& target, std::string_view bytes, const struct stat* old);

}  // namespace zunoria::files
