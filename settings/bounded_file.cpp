#include "settings/bounded_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zunoria::files {
namespace {

// The parts ReadTarget shares with the path reader: the file already opened.
ReadResult ReadOpened(int fd) {
  ReadResult result;
  if (::fstat(fd, &result.info) != 0 || !S_ISREG(result.info.st_mode) || result.info.st_size < 0 ||
      static_cast<std::size_t>(result.info.st_size) > kMaxFileSize) {
    return result;
  }
  // The size from fstat is only a hint: the file may grow while it is read.
  std::string bytes(static_cast<std::size_t>(result.info.st_size) + 1, '\0');
  std::size_t used = 0;
  while (used <= kMaxFileSize) {
    if (used == bytes.size()) bytes.resize(std::min(bytes.size() * 2, kMaxFileSize + 1));
    const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      return result;
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  if (used > kMaxFileSize) return result;
  bytes.resize(used);
  result.bytes = std::move(bytes);
  result.status = ReadStatus::kRead;
  return result;
}

}  // namespace

ReadResult ReadTarget(const Target& target) {
  if (target.status != TargetStatus::kFound) return {};
  FileDescriptor fd(::openat(target.folder.get(), target.name.c_str(),
                             O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) {
    ReadResult result;
    if (errno == ENOENT) result.status = ReadStatus::kMissing;
    return result;
  }
  ReadResult result = ReadOpened(fd.get());
  // The user's file a moment ago; one swapped in since is nobody's to read.
  if (target.through_link && result.info.st_uid != ::geteuid()) return {};
  return result;
}

ReadResult ReadSettingsFile(const std::filesystem::path& file) {
  const Target target = FindTarget(file);
  if (target.status == TargetStatus::kRefused) SayRefused(file, target.refusal);
  return ReadTarget(target);
}

bool ReplaceFile(const Target& target, std::string_view bytes, const struct stat* old) {
  if (target.status != TargetStatus::kFound || bytes.size() > kMaxFileSize) return false;
  ReplacingFile file(target, old, FreshMode::kPrivate);
  return file.Write(bytes) && file.Commit();
}

}  // namespace zunoria::files
