// A new file written in pieces beside its target, that takes the target's place only when it is
// whole and on disk: a crash, a kill or a full disk at any moment leaves the old file as it was.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "settings/file_descriptor.h"
#include "settings/file_target.h"

namespace zunoria::files {

// The permission bits of a file that replaces none.
enum class FreshMode {
  kPrivate,  // 0600, whatever the umask: settings that only the user reads
  kByUmask,  // 0666 less the umask, as any program that saves a document makes it
};

class ReplacingFile {
 public:
  // Starts the new file in the folder of `target`, which must outlive this object. The new file
  // has no name until it is complete where the file system allows that, so a writer killed
  // meanwhile leaves nothing behind; elsewhere it is a named temporary that a killed writer
  // leaves for RemoveStaleTemporaries. With `old` it takes the old file's owner and permission
  // bits, less set-user-ID, set-group-ID and sticky.
  ReplacingFile(const Target& target, const struct stat* old,
                FreshMode fresh = FreshMode::kPrivate);
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  // Unless committed, removes the new file; the target is untouched.
  ~ReplacingFile();

  // False after any failure; error() then holds its errno.
  bool ok() const { return error_ == 0; }
  int error() const { return error_; }

  bool Write(std::string_view bytes);
  // Flushes the new file to disk, renames it over the target and flushes the folder. False,
  // with the target untouched, when a step before the rename fails.
  bool Commit();

 private:
  bool Fail();
  bool Link();

  int folder_;
  std::string name_;
  std::optional<struct stat> old_;
  FreshMode fresh_;
  FileDescriptor fd_;
  std::string temp_;  // the new file's name in the folder; empty while it has none
  int error_ = 0;
  bool committed_ = false;
};

// A writer renames its temporary within moments of making it; one this old was left by a writer
// that died.
inline constexpr long kStaleAfterSeconds = 60;

// Removes the named temporaries of ReplacingFile for this file: all of them when the caller
// knows no other writer of the file is under way, else only those older than kStaleAfterSeconds.
void RemoveStaleTemporaries(const Target& target, bool onlyOld);

// With false, ReplacingFile goes the named way even where the file system has unnamed files: the
// tests' way to exercise what other file systems do.
void AllowUnnamedTemporaries(bool allowed);

}  // namespace zunoria::files
