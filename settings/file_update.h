// Changing a file's text as one step among the game's writers of its folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zunoria::files {

// From the file's present text (empty when there is no file yet) to its new one; nullopt leaves
// the file as it is.
using TextChange = std::function<std::optional<std::string>(std::string_view text)>;

// Long enough for another copy's write to reach the disk, short enough that the game does not
// seem to hang while one is stuck (in a debugger, say, or on a stalled disk).
inline constexpr std::chrono::milliseconds kLockPatience{2000};

enum class UpdateStatus {
  kDone,  // written, nothing to change, or left alone for good (said on standard error if new)
  kBusy,  // another writer held the folder's lock all along: nothing read or written
};

// Reads the file, applies the change and replaces the file once with the result. Every game
// that writes to the folder takes its turn, and none writes out of turn, so a value re-read in
// the change is still the stored one when the new file lands, and temporaries left there by
// killed writers are cleared. The user's own symbolic link is followed and stays a link (see
// FindTarget); any other is neither read through nor written. The change is asked whenever the
// text could be read, but the file is left alone all the same when it lies in a folder someone
// else owns, when the new text would be too large to read back, or when the file's permission
// bits make it read-only for its user (root included). Nothing is reported but refusals.
UpdateStatus UpdateFile(const std::filesystem::path& file, const TextChange& change,
                        std::chrono::milliseconds patience = kLockPatience);

}  // namespace zunoria::files
