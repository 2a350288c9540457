// Whole-file reads that cannot hang or run away, and replacement that never leaves a torn file.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "settings/file_target.h"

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

// Writes the bytes to a new file beside the target, flushes it to disk and renames it over the
// target, so that a crash at any moment leaves either the old or the new file. The new file has
// no name until it is complete where the file system allows that, so a writer killed meanwhile
// leaves nothing behind; elsewhere it is a named temporary that a killed writer leaves for
// RemoveStaleTemporaries. With `old` the new file takes the old one's owner and permission bits,
// less set-user-ID, set-group-ID and sticky; without, it is private to the user (0600). False,
// with the target untouched, when any step fails.
bool ReplaceFile(const Target& target, std::string_view bytes, const struct stat* old);

// A writer renames its temporary within moments of making it; one this old was left by a writer
// that died.
inline constexpr long kStaleAfterSeconds = 60;

// Removes the named temporaries of ReplaceFile for this file: all of them when the caller knows
// no other writer of the file is under way, else only those older than kStaleAfterSeconds.
void RemoveStaleTemporaries(const Target& target, bool onlyOld);

// With false, ReplaceFile goes the named way even where the file system has unnamed files: the
// tests' way to exercise what other file systems do.
void AllowUnnamedTemporaries(bool allowed);

}  // namespace zunoria::files
