#include "settings/replacing_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <random>

namespace zunoria::files {
namespace {

std::string RandomSuffix() {
  static std::mt19937_64 generator = [] {
    std::seed_seq seed{static_cast<unsigned long long>(::getpid()),
                       static_cast<unsigned long long>(
                           std::chrono::steady_clock::now().time_since_epoch().count())};
    return std::mt19937_64(seed);
  }();
  static std::mutex mutex;  // the export writes off the window's thread
  unsigned long long value;
  {
    std::lock_guard lock(mutex);
    value = generator();
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", value);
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

constexpr int kAttempts = 100;

std::atomic<bool> g_unnamed_allowed{true};

}  // namespace

ReplacingFile::ReplacingFile(const Target& target, const struct stat* old, FreshMode fresh)
    : folder_(target.folder.get()), name_(target.name), fresh_(fresh) {
  if (old) old_ = *old;
  if (target.status != TargetStatus::kFound) {
    error_ = ENOENT;
    return;
  }
  // Owner-only until the final bits are set, so the content never shows more widely; a document
  // made for the user by the umask shows as the umask lets it.
  const mode_t mode = !old && fresh == FreshMode::kByUmask ? 0666 : 0600;
  if (g_unnamed_allowed) {
    // A file system without unnamed files refuses the open, and without /proc the finished file
    // could not be given its name: the named way follows, which also reports any other problem.
    fd_ = FileDescriptor(::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (fd_.valid() &&
        ::access(("/proc/self/fd/" + std::to_string(fd_.get())).c_str(), F_OK) != 0) {
      fd_ = FileDescriptor();
    }
  }
  if (!fd_.valid()) {
    const std::string prefix = TemporaryPrefix(name_);
    for (int attempt = 0; attempt < kAttempts && !fd_.valid(); ++attempt) {
      std::string temp = prefix + RandomSuffix();
      fd_ = FileDescriptor(::openat(folder_, temp.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
      if (fd_.valid()) {
        temp_ = std::move(temp);
      } else if (errno != EEXIST) {
        Fail();
        return;
      }
    }
    if (!fd_.valid()) {
      Fail();
      return;
    }
  }
  if (old_) {
    // Only root can give a file away; for anyone else the owner is already right.
    if (old_->st_uid != ::geteuid() || old_->st_gid != ::getegid()) {
      // A refusal leaves the file the writer's own, which still serves.
      [[maybe_unused]] const int status = ::fchown(fd_.get(), old_->st_uid, old_->st_gid);
    }
  }
  // Set explicitly where it is meant, so the umask cannot make a new settings file read-only for
  // the next save; the bits that run programs or keep files in folders with other rights are
  // never handed on.
  if ((old_ || fresh_ == FreshMode::kPrivate) &&
      ::fchmod(fd_.get(), old_ ? (old_->st_mode & 0777) : 0600) != 0) {
    Fail();
  }
}

ReplacingFile::~ReplacingFile() {
  if (committed_) return;
  fd_ = FileDescriptor();
  if (!temp_.empty()) ::unlinkat(folder_, temp_.c_str(), 0);
}

bool ReplacingFile::Fail() {
  if (error_ == 0) error_ = errno != 0 ? errno : EIO;
  return false;
}

bool ReplacingFile::Write(std::string_view bytes) {
  if (!ok()) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_.get(), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail();
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool ReplacingFile::Link() {
  const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
  const std::string prefix = TemporaryPrefix(name_);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string temp = prefix + RandomSuffix();
    if (::linkat(AT_FDCWD, self.c_str(), folder_, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temp_ = std::move(temp);
      return true;
    }
    if (errno != EEXIST) break;
  }
  return Fail();
}

bool ReplacingFile::Commit() {
  if (!ok() || committed_) return false;
  if (::fsync(fd_.get()) != 0) return Fail();
  // Only the moment between link and rename still shows a name.
  if (temp_.empty() && !Link()) return false;
  if (!fd_.Close()) return Fail();
  if (::renameat(folder_, temp_.c_str(), folder_, name_.c_str()) != 0) return Fail();
  committed_ = true;
  ::fsync(folder_);  // best effort: the rename itself already happened atomically
  return true;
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

}  // namespace zunoria::files
