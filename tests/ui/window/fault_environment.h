// The machine-level faults the settings are put under: mounts that live only as long as the test
// process, and a child process that runs as an unprivileged user or with a file size limit.
#pragma once

#include <cstdint>
#include <filesystem>

namespace zunoria::testing {

// Gives this process mounts of its own, which vanish with it however it ends, so a failed test
// leaves none behind. False where the machine does not allow mounting (not root, a container
// without the right).
bool EnterPrivateMountNamespace();

// A tmpfs of the given size over the directory. False when it cannot be mounted.
bool MountTmpfs(const std::filesystem::path& directory, std::uintmax_t bytes);

// The directory mounted over itself, read-only: writes fail even for root. False when the
// machine does not allow it.
bool BindReadOnly(const std::filesystem::path& directory);

void Unmount(const std::filesystem::path& directory);

// Writes to a file in the directory until the disk is full. True when a further write of a
// single byte then fails.
bool FillDisk(const std::filesystem::path& directory);

// The user that permission bits bind when the tests run as root.
inline constexpr unsigned kNobody = 65534;

// In a child process before it starts the game: become "nobody" when root, else stay who we
// are. False when root could not be given up.
bool BecomeUnprivileged();

// In a child process before it starts the game: every write past the first byte of a file
// fails, as on a full disk, for root too.
void LimitFileSize();

}  // namespace zunoria::testing
