// Changing a file's text as one step among the game's writers of its folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zunoria::files {

// From the file's present text (empty when there is no file yet) to its new one; nullopt leaves
// the file as it is.
using TextChange = std::function<std::optional<std::string>(std::string_view text)>;

// Reads the file, applies the change and replaces the file once with the result. Every game
// that writes to the folder takes its turn, so a value re-read in the change is still the stored
// one when the new file lands, and temporaries left there by killed writers are cleared. A
// symbolic link is followed and stays a link. The change is asked whenever the text could be
// read; a file the user made read-only is left alone all the same. Nothing is reported.
void UpdateFile(const std::filesystem::path& file, const TextChange& change);

}  // namespace zunoria::files
