// Running a piece of a test in a separate process: to read back "after a restart", to run
// without root so permission bits count, or with limits that must not touch the test runner.
#pragma once

#include <sys/types.h>

#include <filesystem>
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

// Users for the tests that need two of them, by number: the kernel needs no account to own a
// file or run a process as someone, so nothing on the machine changes. The player is "nobody",
// whom RunAs::kUnprivilegedUser becomes.
inline constexpr uid_t kPlayer = 65534;
inline constexpr uid_t kStranger = 65533;

// As the given user and that user's own group only; root alone can do this, so anyone else
// gets could_not_drop_root.
ChildResult RunInChildAs(uid_t user, const std::function<std::string()>& body);

// The user "nobody" must be able to enter and change the directory.
void OpenToEveryone(const std::string& directory);

// Makes the entry (a link itself, not what it points at) the user's and the user's group's;
// false when this process may not.
bool GiveTo(const std::filesystem::path& entry, uid_t user);

// As root, makes the entry the player's, as RunAs::kUnprivilegedUser would have made it; for
// anyone else it is theirs already.
void GiveToUnprivilegedUser(const std::filesystem::path& entry);

}  // namespace zunoria::settings_test
