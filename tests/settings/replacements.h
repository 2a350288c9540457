// Counts how often a file is put in place (created or renamed onto its name) while the object
// lives, from the kernel's own notifications for its folder.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace zunoria::settings_test {

class Replacements {
 public:
  explicit Replacements(const std::filesystem::path& file)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(file.filename().string()) {
    if (fd_ >= 0 &&
        ::inotify_add_watch(fd_, file.parent_path().c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  Replacements(const Replacements&) = delete;
  Replacements& operator=(const Replacements&) = delete;
  ~Replacements() {
    if (fd_ >= 0) ::close(fd_);
  }

  bool watching() const { return fd_ >= 0; }

  // Replacements so far; the notifications are queued by the time the writing call returns.
  int Count() {
    alignas(inotify_event) char buffer[8192];
    for (;;) {
      const ssize_t n = fd_ < 0 ? -1 : ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        inotify_event event;
        std::memcpy(&event, buffer + at, sizeof event);
        if (event.len > 0 && name_ == buffer + at + sizeof event) ++count_;
        at += static_cast<ssize_t>(sizeof event + event.len);
      }
    }
    return count_;
  }

 private:
  int fd_;
  std::string name_;
  int count_ = 0;
};

}  // namespace zunoria::settings_test
