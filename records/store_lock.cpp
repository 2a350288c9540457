#include "records/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

namespace zunoria::records {
namespace {

bool Flock(int fd, int operation) {
  int result;
  while ((result = ::flock(fd, operation)) != 0 && errno == EINTR) {
  }
  return result == 0;
}

}  // namespace

std::filesystem::path StoreLock::LockFileOf(const std::filesystem::path& file) {
  std::filesystem::path lock = file;
  lock += ".lock";
  return lock;
}

StoreLock::StoreLock(const std::filesystem::path& file) {
  // Never through a link planted under the name: the lock is only ever a file of the game's own.
  const std::filesystem::path lock = LockFileOf(file);
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
  // flock needs no write access: a lock file the player may only read still serves.
  if (fd_ < 0 && errno == EACCES) fd_ = ::open(lock.c_str(), O_RDONLY | kFlags);
  struct stat status {};
  if (fd_ >= 0 && (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))) {
    ::close(fd_);  // a FIFO or a device under the name is no lock of the game's
    fd_ = -1;
  }
}

StoreLock::StoreLock(StoreLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool StoreLock::Share(std::chrono::steady_clock::time_point deadline) {
  if (fd_ < 0) return false;
  for (;;) {
    if (Flock(fd_, LOCK_SH | LOCK_NB)) return true;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool StoreLock::TryAlone() {
  if (fd_ < 0) return false;
  // flock would convert a shared hold in place, but not atomically; giving it up first says so.
  Release();
  return Flock(fd_, LOCK_EX | LOCK_NB);
}

void StoreLock::Release() {
  if (fd_ >= 0) Flock(fd_, LOCK_UN);
}

}  // namespace zunoria::records
