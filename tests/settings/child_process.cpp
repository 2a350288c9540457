/*
 * Runs a callable in a forked child, as the same or another user, and carries its string back over
 * a pipe. The child changes user before the body runs; the parent reads until the pipe closes,
 * then reaps the child and turns its status into the result. Ownership helpers prepare files for
 * such children.
 */
#include "tests/settings/child_process.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace zunoria::settings_test {
namespace {

constexpr int kCannotDropRoot = 77;

// Groups go first: once setuid has given up root, setgroups and setgid would be refused. The
// user's number serves as group number too.
bool Become(uid_t user) {
  return ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0 &&
         ::geteuid() == user;
}

bool DropRoot() { return ::geteuid() != 0 || Become(kPlayer); }

void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

// Forks, lets the child become whoever `become` makes it, and hands back what the body returned.
static ChildResult RunBecoming(const std::function<bool()>& become,
                               const std::function<std::string()>& body) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(pipe_fds[0]);
    if (!become()) ::_exit(kCannotDropRoot);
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
  // Reads to the end before waitpid: a child with more output than the pipe holds would block in
  // write and never exit.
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

ChildResult RunInChild(RunAs run_as, const std::function<std::string()>& body) {
  return RunBecoming([run_as] { return run_as == RunAs::kSameUser || DropRoot(); }, body);
}

// Unlike DropRoot, which accepts a non-root caller as it is, this fails for one, giving exit code
// 77 and could_not_drop_root.
ChildResult RunInChildAs(uid_t user, const std::function<std::string()>& body) {
  return RunBecoming([user] { return ::geteuid() == 0 && Become(user); }, body);
}

void OpenToEveryone(const std::string& directory) { ::chmod(directory.c_str(), 0777); }

bool GiveTo(const std::filesystem::path& entry, uid_t user) {
  return ::lchown(entry.c_str(), user, user) == 0;
}

void GiveToUnprivilegedUser(const std::filesystem::path& entry) {
  if (::geteuid() == 0) GiveTo(entry, kPlayer);
}

}  // namespace zunoria::settings_test
