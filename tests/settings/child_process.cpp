#include "tests/settings/child_process.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace zunoria::settings_test {
namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCannotDropRoot = 77;

bool DropRoot() {
  if (::geteuid() != 0) return true;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 &&
         ::geteuid() == kNobody;
}

void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

ChildResult RunInChild(RunAs run_as, const std::function<std::string()>& body) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(pipe_fds[0]);
    if (run_as == RunAs::kUnprivilegedUser && !DropRoot()) ::_exit(kCannotDropRoot);
    int code = 0;
    try {
      WriteAll(pipe_fds[1], body());
    } catch (...) {
      code = 1;
    }
    ::_exit(code);  // no exit handlers: they belong to the test runner
  }
  ::close(pipe_fds[1]);
  ChildResult result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0)
      result.output.append(buffer, static_cast<std::size_t>(n));
    else if (errno != EINTR)
      break;
  }
  ::close(pipe_fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  result.could_not_drop_root = result.exit_code == kCannotDropRoot;
  return result;
}

void OpenToEveryone(const std::string& directory) { ::chmod(directory.c_str(), 0777); }

}  // namespace zunoria::settings_test
