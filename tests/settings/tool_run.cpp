#include "tests/settings/tool_run.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace zunoria::settings_test {
namespace {

constexpr int kCannotBecomeUser = 77;

// Both pipes drained together, so neither fills while the other is read.
void Drain(int out, int err, std::string& out_text, std::string& err_text) {
  pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  std::string* texts[2] = {&out_text, &err_text};
  int open = 2;
  while (open > 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

}  // namespace

RunningTool::~RunningTool() {
  if (!finished_) {
    ::kill(pid_, SIGKILL);
    Finish();
  }
}

bool RunningTool::Running() const {
  if (finished_) return false;
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == 0;
}

ToolRun RunningTool::Finish() {
  ToolRun run;
  Drain(out_, err_, run.out, run.err);
  ::close(out_);
  ::close(err_);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  finished_ = true;
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  return run;
}

RunningTool StartTool(const std::vector<std::string>& command, std::optional<uid_t> user) {
  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  // A build tree under a folder only root may enter (/root on a fresh system) is out of the
  // player's reach, so a tool named by its path is opened while the test is still root and
  // started from that descriptor once it has become the player.
  const bool by_path = command.at(0).find('/') != std::string::npos;
  const int tool = by_path ? ::open(argv[0], O_PATH | O_CLOEXEC) : -1;
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    if (user && (::geteuid() != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(*user) != 0 ||
                 ::setuid(*user) != 0)) {
      ::_exit(kCannotBecomeUser);
    }
    if (tool >= 0) {
      ::execveat(tool, "", argv.data(), environ, AT_EMPTY_PATH);
    } else {
      ::execvp(argv[0], argv.data());
    }
    ::_exit(127);
  }
  if (tool >= 0) ::close(tool);
  ::close(out[1]);
  ::close(err[1]);
  return RunningTool(pid, out[0], err[0]);
}

ToolRun RunTool(const std::vector<std::string>& command, std::optional<uid_t> user) {
  return StartTool(command, user).Finish();
}

int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace zunoria::settings_test
