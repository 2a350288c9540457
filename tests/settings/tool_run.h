// Running settings_save_tool (save_tool.cpp), or a command around it, in a process of its own.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace zunoria::settings_test {

inline constexpr const char* kSaveTool = ZUNORIA_SETTINGS_SAVE_TOOL;

struct ToolRun {
  int exit_code = -1;  // -1 when it did not exit by itself; 77 when it could not become the user
  std::string out;
  std::string err;
};

// A command started and still running, its output gathered by Finish.
class RunningTool {
 public:
  RunningTool(pid_t pid, int out, int err) : pid_(pid), out_(out), err_(err) {}
  RunningTool(const RunningTool&) = delete;
  RunningTool& operator=(const RunningTool&) = delete;
  ~RunningTool();

  pid_t pid() const { return pid_; }
  bool Running() const;  // not yet exited (nor waited for)
  ToolRun Finish();      // waits for the end

 private:
  pid_t pid_;
  int out_;
  int err_;
  bool finished_ = false;
};

// command[0] is looked up in PATH. With a user, the command runs as that user and group (root
// only: anyone else gets exit code 77).
RunningTool StartTool(const std::vector<std::string>& command, std::optional<uid_t> user = {});
ToolRun RunTool(const std::vector<std::string>& command, std::optional<uid_t> user = {});

// The lines of a text, for counting what reached standard error.
int LineCount(const std::string& text);

}  // namespace zunoria::settings_test
