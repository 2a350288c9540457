#include "settings/bounded_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>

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

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                 const struct stat* old) {
  const std::filesystem::path directory =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::string prefix = ".";
  prefix.append(file.filename().string()).append(".tmp-");

  std::filesystem::path temp;
  int raw_fd = -1;
  for (int attempt = 0; attempt < 100 && raw_fd < 0; ++attempt) {
    temp = directory / (prefix + RandomSuffix());
    // Owner-only until the old file's bits are copied, so the content never shows more widely.
    raw_fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old ? 0600 : 0666);
    if (raw_fd < 0 && errno != EEXIST) return false;
  }
  if (raw_fd < 0) return false;
  FileDescriptor fd(raw_fd);

  bool ok = true;
  if (old) {
    // Only root can give a file away; for anyone else the owner is already right.
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
      (void)::fchown(fd.get(), old->st_uid, old->st_gid);
    }
    ok = ::fchmod(fd.get(), old->st_mode & 07777) == 0;
  }
  ok = ok && WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  ok = fd.Close() && ok;
  ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(directory);
  return true;
}

}  // namespace zunoria::files
