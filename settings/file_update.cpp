#include "settings/file_update.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

#include "settings/bounded_file.h"

namespace zunoria::files {
namespace {

// Long enough for another copy's write to reach the disk, short enough that a copy stopped in
// the middle of one (in a debugger, say) costs the closing window no more than a moment.
constexpr auto kLockPatience = std::chrono::seconds(2);
constexpr auto kLockRetry = std::chrono::milliseconds(5);

// The folder's writer lock: an exclusive flock on the folder itself, so no lock file joins the
// settings file, and the kernel lets go the moment its holder dies, however it dies.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    const auto give_up = std::chrono::steady_clock::now() + kLockPatience;
    for (;;) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return;
      }
      if (errno != EWOULDBLOCK && errno != EINTR) return;  // a file system without locks
      if (std::chrono::steady_clock::now() >= give_up) return;
      std::this_thread::sleep_for(kLockRetry);
    }
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }

  bool held() const { return held_; }

 private:
  int fd_;
  bool held_ = false;
};

// A settings file that is a symbolic link (kept in a dotfiles folder, say) stays one: the link's
// target is what gets replaced.
std::filesystem::path ResolveLink(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return file;
  std::filesystem::path target = std::filesystem::canonical(file, error);
  return error ? file : target;
}

}  // namespace

void UpdateFile(const std::filesystem::path& file, const TextChange& change) {
  // No path means no place for the settings was found (no home folder, say); the folder the
  // game happens to run in is not one.
  if (file.empty()) return;
  const std::filesystem::path target = ResolveLink(file);
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  // Without the lock (a file system without locks, or another writer stuck holding it) the
  // write still goes ahead; only the temporaries it clears are then those old enough to be
  // certainly dead.
  const FolderLock lock(folder);
  const ReadResult read = ReadRegularFile(target);
  if (read.status == ReadStatus::kUnusable) return;
  const bool exists = read.status == ReadStatus::kRead;
  const std::optional<std::string> updated = change(read.bytes);
  if (!updated) return;
  // A file the user made read-only is left alone, although the folder would allow a rename.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return;
  RemoveStaleTemporaries(target, !lock.held());
  ReplaceFile(target, *updated, exists ? &read.info : nullptr);
}

}  // namespace zunoria::files
