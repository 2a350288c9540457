#include "settings/bounded_file.h"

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

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closing reports the last write errors of some file systems, so the result matters.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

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

// Where the temporaries of the file lie, and how their names begin.
std::filesystem::path DirectoryOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::string TemporaryPrefix(const std::filesystem::path& file) {
  std::string prefix = ".";
  prefix.append(file.filename().string()).append(".tmp-");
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
      (void)::fchown(fd, old->st_uid, old->st_gid);
    }
    if (::fchmod(fd, old->st_mode & 07777) != 0) return false;
  }
  return WriteAll(fd, bytes) && ::fsync(fd) == 0;
}

std::atomic<bool> g_unnamed_allowed{true};

void SyncDirectory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename itself already happened atomically
  ::close(fd);
}

}  // namespace

ReadResult ReadRegularFile(const std::filesystem::path& file) {
  ReadResult result;
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    result.status =
        (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::kMissing : ReadStatus::kUnusable;
    return result;
  }
  if (::fstat(fd.get(), &result.info) != 0 || !S_ISREG(result.info.st_mode) ||
      result.info.st_size < 0 || static_cast<std::size_t>(result.info.st_size) > kMaxFileSize) {
    return result;
  }
  // The size from fstat is only a hint: the file may grow while it is read.
  std::string bytes(static_cast<std::size_t>(result.info.st_size) + 1, '\0');
  std::size_t used = 0;
  while (used <= kMaxFileSize) {
    if (used == bytes.size()) bytes.resize(std::min(bytes.size() * 2, kMaxFileSize + 1));
    const ssize_t n = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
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

void RemoveStaleTemporaries(const std::filesystem::path& file, bool onlyOld) {
  const std::string prefix = TemporaryPrefix(file);
  const std::time_t now = std::time(nullptr);
  std::error_code error;
  std::filesystem::directory_iterator entries(DirectoryOf(file), error);
  if (error) return;
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (!IsTemporaryName(name, prefix)) continue;
    struct stat info;
    // Only plain files: whatever else carries such a name is not the game's leftover.
    if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (onlyOld && now - info.st_mtime < kStaleAfterSeconds) continue;
    ::unlink(entry.path().c_str());
  }
}

void AllowUnnamedTemporaries(bool allowed) { g_unnamed_allowed = allowed; }

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                 const struct stat* old) {
  const std::filesystem::path directory = DirectoryOf(file);
  const std::string prefix = TemporaryPrefix(file);
  // Owner-only until the old file's bits are copied, so the content never shows more widely.
  const mode_t mode = old ? 0600 : 0666;

  std::filesystem::path temp;
  bool linked = false;
  if (g_unnamed_allowed) {
    // Nameless until its content is whole and on disk, so a writer killed meanwhile leaves
    // nothing behind; only the moment between link and rename still shows a name. A file
    // system without unnamed files refuses the open; then, and when the link fails (no /proc,
    // say), the named way follows, which also reports any other problem.
    FileDescriptor fd(::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (fd.get() >= 0) {
      if (!FillAndFlush(fd.get(), bytes, old)) return false;
      const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
      for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
        temp = directory / (prefix + RandomSuffix());
        linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (!linked && errno != EEXIST) break;
      }
      if (linked && !fd.Close()) {
        ::unlink(temp.c_str());
        return false;
      }
    }
  }
  if (!linked) {
    int raw_fd = -1;
    for (int attempt = 0; attempt < 100 && raw_fd < 0; ++attempt) {
      temp = directory / (prefix + RandomSuffix());
      raw_fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (raw_fd < 0 && errno != EEXIST) return false;
    }
    if (raw_fd < 0) return false;
    FileDescriptor fd(raw_fd);
    if (!FillAndFlush(fd.get(), bytes, old) || !fd.Close()) {
      ::unlink(temp.c_str());
      return false;
    }
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(directory);
  return true;
}

}  // namespace zunoria::files
