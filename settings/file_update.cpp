#include "settings/file_update.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <vector>

#include "settings/bounded_file.h"
#include "settings/file_target.h"

namespace zunoria::files {
namespace {

constexpr auto kLockRetry = std::chrono::milliseconds(5);

enum class LockStatus { kHeld, kNoLocks, kBusy };

// The folder's writer lock: an exclusive flock on the folder itself, so no lock file joins the
// settings file, and the kernel lets go the moment its holder dies, however it dies. Closing the
// folder releases it.
LockStatus LockFolder(int folder, std::chrono::milliseconds patience) {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (::flock(folder, LOCK_EX | LOCK_NB) == 0) return LockStatus::kHeld;
    // A file system without locks has no other writer to wait for either.
    if (errno != EWOULDBLOCK && errno != EINTR) return LockStatus::kNoLocks;
    if (std::chrono::steady_clock::now() >= give_up) return LockStatus::kBusy;
    std::this_thread::sleep_for(kLockRetry);
  }
}

bool InGroup(gid_t group) {
  if (group == ::getegid()) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<std::size_t>(i)] == group) return true;
  }
  return false;
}

// A file the user made read-only is left alone, although the folder would allow a rename. The
// bits decide as they would for the user without privileges: root, whom every access check
// lets through, leaves a 0444 file alone too.
bool MayRewrite(const Target& target, const struct stat& info) {
  mode_t bit = S_IWOTH;
  if (info.st_uid == ::geteuid()) {
    bit = S_IWUSR;
  } else if (InGroup(info.st_gid)) {
    bit = S_IWGRP;
  }
  return (info.st_mode & bit) != 0 &&
         ::faccessat(target.folder.get(), target.name.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

UpdateStatus UpdateFile(const std::filesystem::path& file, const TextChange& change,
                        std::chrono::milliseconds patience) {
  // No path means no place for the settings was found (no home folder, say); the folder the
  // game happens to run in is not one.
  if (file.empty()) return UpdateStatus::kDone;
  const Target target = FindTarget(file);
  if (target.status == TargetStatus::kRefused) SayRefused(file, target.refusal);
  if (target.status != TargetStatus::kFound) return UpdateStatus::kDone;
  struct stat folder {};
  if (::fstat(target.folder.get(), &folder) != 0) return UpdateStatus::kDone;
  // The change still learns the stored text there, so a best count stored in another user's
  // folder counts; only the write is refused.
  const bool own_folder = folder.st_uid == ::geteuid();
  LockStatus lock = LockStatus::kNoLocks;
  if (own_folder) {
    lock = LockFolder(target.folder.get(), patience);
    // Writing now could put a stale file over the one the lock's holder is about to write.
    if (lock == LockStatus::kBusy) return UpdateStatus::kBusy;
  }
  const ReadResult read = ReadTarget(target);
  if (read.status == ReadStatus::kUnusable) return UpdateStatus::kDone;
  const bool exists = read.status == ReadStatus::kRead;
  const std::optional<std::string> updated = change(read.bytes);
  if (!updated) return UpdateStatus::kDone;
  if (!own_folder) {
    SayRefused(target.path.parent_path(), Refusal::kForeignFolder);
    return UpdateStatus::kDone;
  }
  if (updated->size() > kMaxFileSize) {
    SayRefused(file, Refusal::kTooLarge);
    return UpdateStatus::kDone;
  }
  if (exists && !MayRewrite(target, read.info)) return UpdateStatus::kDone;
  RemoveStaleTemporaries(target, lock != LockStatus::kHeld);
  ReplaceFile(target, *updated, exists ? &read.info : nullptr);
  return UpdateStatus::kDone;
}

}  // namespace zunoria::files
