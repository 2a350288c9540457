// Where a settings file's bytes really lie, and which of them the game may touch: the file at
// the path, or the one that the user's own symbolic link there points at. The folder is held
// open, so a link or folder swapped in after the checks is never followed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "settings/file_descriptor.h"

namespace zunoria::files {

// Why a settings file is left alone although it could be read or written.
enum class Refusal {
  // A symbolic link someone else made (in a folder others may write, a game unpacked in /tmp),
  // or one to a file that is not the user's: writing through it would rewrite whatever it points
  // at, however it is protected from being opened.
  kForeignLink,
  // The file would be made in a folder that belongs to someone else (root run with a user's
  // HOME): that user could no longer change it, nor their own settings.
  kForeignFolder,
  // The new text would be larger than any reader of the file takes.
  kTooLarge,
  // Another copy of the game kept the folder's lock longer than the closing step waits.
  kLockTimeout,
};

// Why, in the game's own words (Japanese and English).
std::string_view RefusalText(Refusal reason);

// Words a reason in the player's language; the window's side supplies one, as this layer knows
// no translations. Without one the game's own words are said.
using RefusalWording = std::string (*)(Refusal reason);
void SetRefusalWording(RefusalWording wording);

// One line on standard error saying why the file is left alone; each reason is said once in
// the life of the process, however often the game tries again.
void SayRefused(const std::filesystem::path& file, Refusal reason);

enum class TargetStatus {
  kFound,     // folder and name hold the place, with or without a file there yet
  kRefused,   // refusal says why neither reading nor writing may go on
  kUnusable,  // no folder, a link loop, a link that cannot be read
};

struct Target {
  TargetStatus status = TargetStatus::kUnusable;
  Refusal refusal = Refusal::kForeignLink;
  FileDescriptor folder;       // open on the folder that holds the file
  std::string name;            // the file's name in that folder
  std::filesystem::path path;  // the folder's path and the name, as the messages show it
  bool through_link = false;   // reached through the user's own link
};

// A link at the path is followed only when the user running the game owns it (the rule the
// kernel applies in sticky folders) and it leads, link by link, to a regular file the user owns,
// or to no file yet in an existing folder: the dotfiles case, where the link stays a link.
Target FindTarget(const std::filesystem::path& file);

}  // namespace zunoria::files
