// Whether the records store can keep what the game records, and why not.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zunoria::records {

enum class Problem {
  kNone,
  kNoLocation,      // no folder to keep records in
  kCannotOpen,      // the file or its folder cannot be opened or created
  kReadOnly,        // the file or its folder cannot be written
  kLocked,          // another copy held the file locked past the wait
  kDiskFull,        // the disk or the file's size limit is full
  kNewerVersion,    // a newer game made the file; it is left as it is
  kUnknownVersion,  // the file's version is none a game writes (negative); left as it is
  kCorrupt,         // the file broke while the game ran
  kFailed,          // anything else SQLite or the system reported
};

struct Availability {
  bool opening = false;  // the store is still opening; records wait for it
  Problem problem = Problem::kNone;
  std::string detail;  // the system's own words, with the file's name (English)
  // A damaged file found at opening and kept aside under this name; a fresh one replaced it.
  std::filesystem::path set_aside;
  // The file cannot be written but is read: the records so far show, nothing new is kept.
  bool reading_only = false;
  // For kNewerVersion and kUnknownVersion: the version the file gives.
  std::int64_t file_version = 0;
  // Another copy held the file locked past the wait as it opened: the store keeps what is
  // recorded meanwhile and tries again a little later, as long as the game runs.
  bool retrying = false;

  bool available() const { return problem == Problem::kNone; }
  bool readable() const { return available() || reading_only; }
};

// One line for the player, in the game's language, for instance
// "記録を保存できません（ディスクがいっぱいです）。"; empty while the store is available.
// A file only read says that the records so far are shown and new games are not kept.
std::string DescribeForPlayer(const Availability& availability);

// The same for standard error, with the detail: "zunoria: records unavailable: ...".
std::string DescribeForLog(const Availability& availability);

}  // namespace zunoria::records
