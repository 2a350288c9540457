#include "settings/bounded_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <system_error>

namespace zunoria::files {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string RandomSuffix() {
  static std::mt19937_64 generator = [] {
    std::seed_seq seed{static_cast<unsigned long long>(::getpid()),
                       static_cast<unsigned long long>(
                           std::chrono::steady_clock::now().time_since_epoch().count())};
    return std::mt19937_64(seed);
  }();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
  return text;
}

std::string TemporaryPrefix(const std::string& name) {
  std::string prefix = ".";
  prefix.append(name).append(".tmp-");
  return prefix;
}

// The prefix and exactly the sixteen hex digits RandomSuffix makes: nothing else is ever taken
// for a leftover.
bool IsTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + 16 || !name.starts_with(prefix)) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The new file's content, owner and permission bits, flushed to disk.
bool FillAndFlush(int fd, std::string_view bytes, const struct stat* old) {
  if (old) {
    // Only root can give a file away; for anyone else the owner is already right.
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
      // A refusal leaves the file the writer's own, which still serves as the settings.
      [[maybe_unused]] const int status = ::fchown(fd, old->st_uid, old->st_gid);
    }
  }
  // Set explicitly, so the umask cannot make a new file read-only for the next save; the bits
  // that run programs or keep files in folders with other rights mean nothing for settings and
  // are never handed on.
  const mode_t mode = old ? (old->st_mode & 0777) : 0600;
  if (::fchmod(fd, mode) != 0) return false;
  return WriteAll(fd, bytes) && ::fsync(fd) == 0;
}

std::atomic<bool> g_unnamed_allowed{true};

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

void RemoveStaleTemporaries(const Target& target, bool onlyOld) {
  const std::string prefix = TemporaryPrefix(target.name);
  const std::time_t now = std::time(nullptr);
  const int listing = ::openat(target.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* const entries = ::fdopendir(listing);
  if (!entries) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    if (!IsTemporaryName(entry->d_name, prefix)) continue;
    struct stat info;
    // Only plain files: whatever else carries such a name is not the game's leftover.
    if (::fstatat(target.folder.get(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode)) {
      continue;
    }
    if (onlyOld && now - info.st_mtime < kStaleAfterSeconds) continue;
    ::unlinkat(target.folder.get(), entry->d_name, 0);
  }
  ::closedir(entries);
}

void AllowUnnamedTemporaries(bool allowed) { g_unnamed_allowed = allowed; }

bool ReplaceFile(const Target& target, std::string_view bytes, const struct stat* old) {
  if (target.status != TargetStatus::kFound || bytes.size() > kMaxFileSize) return false;
  const int folder = target.folder.get();
  const std::string prefix = TemporaryPrefix(target.name);
  // Owner-only until the final bits are set, so the content never shows more widely.
  constexpr mode_t kMode = 0600;

  std::string temp;
  bool linked = false;
  if (g_unnamed_allowed) {
    // Nameless until its content is whole and on disk, so a writer killed meanwhile leaves
    // nothing behind; only the moment between link and rename still shows a name. A file
    // system without unnamed files refuses the open; then, and when the link fails (no /proc,
    // say), the named way follows, which also reports any other problem.
    FileDescriptor fd(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kMode));
    if (fd.valid()) {
      if (!FillAndFlush(fd.get(), bytes, old)) return false;
      const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
      for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
        temp = prefix + RandomSuffix();
        linked = ::linkat(AT_FDCWD, self.c_str(), folder, temp.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (!linked && errno != EEXIST) break;
      }
      if (linked && !fd.Close()) {
        ::unlinkat(folder, temp.c_str(), 0);
        return false;
      }
    }
  }
  if (!linked) {
    int raw_fd = -1;
    for (int attempt = 0; attempt < 100 && raw_fd < 0; ++attempt) {
      temp = prefix + RandomSuffix();
      raw_fd = ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kMode);
      if (raw_fd < 0 && errno != EEXIST) return false;
    }
    if (raw_fd < 0) return false;
    FileDescriptor fd(raw_fd);
    if (!FillAndFlush(fd.get(), bytes, old) || !fd.Close()) {
      ::unlinkat(folder, temp.c_str(), 0);
      return false;
    }
  }
  if (::renameat(folder, temp.c_str(), folder, target.name.c_str()) != 0) {
    ::unlinkat(folder, temp.c_str(), 0);
    return false;
  }
  ::fsync(folder);  // best effort: the rename itself already happened atomically
  return true;
}

}  // namespace zunoria::files
