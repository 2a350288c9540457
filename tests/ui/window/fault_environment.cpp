#include "tests/ui/window/fault_environment.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace zunoria::testing {

bool EnterPrivateMountNamespace() {
  if (::unshare(CLONE_NEWNS) != 0) return false;
  // Without this, mounts made here would still travel back to the parent namespace.
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool MountTmpfs(const std::filesystem::path& directory, std::uintmax_t bytes) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  return ::mount("tmpfs", directory.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

bool BindReadOnly(const std::filesystem::path& directory) {
  if (::mount(directory.c_str(), directory.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
  if (::mount(nullptr, directory.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) ==
      0) {
    return true;
  }
  Unmount(directory);
  return false;
}

void Unmount(const std::filesystem::path& directory) { ::umount2(directory.c_str(), MNT_DETACH); }

bool FillDisk(const std::filesystem::path& directory) {
  const int fd =
      ::open((directory / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::vector<char> block(1 << 16, 'x');
  for (;;) {
    const ssize_t n = ::write(fd, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
  }
  // The last partial block may have left a few bytes free; a byte at a time takes them.
  while (::write(fd, "x", 1) == 1) {
  }
  ::close(fd);
  const std::filesystem::path probe = directory / "probe";
  const int probe_fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  const bool full = probe_fd < 0 || ::write(probe_fd, "x", 1) != 1;
  if (probe_fd >= 0) ::close(probe_fd);
  ::unlink(probe.c_str());
  return full;
}

bool BecomeUnprivileged() {
  if (::geteuid() != 0) return true;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 &&
         ::geteuid() == kNobody;
}

void LimitFileSize() {
  ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of killing
  const rlimit limit{1, 1};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace zunoria::testing
