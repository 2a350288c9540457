// Running a piece of a test in a separate process: to read back "after a restart", to run
// without root so permission bits count, or with limits that must not touch the test runner.
#pragma once

#include <functional>
#include <string>

namespace zunoria::settings_test {

enum class RunAs {
  kSameUser,
  kUnprivilegedUser,  // a root process becomes "nobody"; anyone else stays who they are
};

struct ChildResult {
  bool could_not_drop_root = false;
  int exit_code = -1;  // -1 when the child did not exit by itself
  std::string output;  // what the body returned
};

ChildResult RunInChild(RunAs run_as, const std::function<std::string()>& body);

// The user "nobody" must be able to enter and change the directory.
void OpenToEveryone(const std::string& directory);

}  // namespace zunoria::settings_test
