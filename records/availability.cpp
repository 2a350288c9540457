/*
 * Turns the state of the records store into one line, Japanese for the player and English for the
 * log. Both describers return an empty text while no problem is set, and otherwise look up the
 * cause by the same Problem, each in a table of its own. The player's text puts what still works
 * ahead of the cause, while the log line names the cause and appends the details.
 */
#include "records/availability.h"

#include <string>

namespace zunoria::records {
namespace {

const char* Reason(Problem problem) {
  switch (problem) {
    case Problem::kNone:
      return "";
    case Problem::kNoLocation:
      return "記録を置くフォルダがありません";
    case Problem::kCannotOpen:
      return "記録ファイルを開けません";
    case Problem::kReadOnly:
      return "記録ファイルに書き込めません";
    case Problem::kLocked:
      return "ほかの Zunoria が記録ファイルを使っています";
    case Problem::kDiskFull:
      return "ディスクがいっぱいです";
    case Problem::kNewerVersion:
      return "新しい版の Zunoria が作った記録ファイルです";
    case Problem::kUnknownVersion:
      return "どの版の Zunoria のものでもない記録ファイルです";
    case Problem::kCorrupt:
      return "記録ファイルが壊れています";
    case Problem::kFailed:
      // Falls to the general text below; with no default label, a compiler can warn when a new
      // Problem has no case.
      break;
  }
  return "記録ファイルでエラーが起きました";
}

const char* LogReason(Problem problem) {
  switch (problem) {
    case Problem::kNone:
      return "";
    case Problem::kNoLocation:
      return "no place to keep them";
    case Problem::kCannotOpen:
      return "cannot open the file";
    case Problem::kReadOnly:
      return "the file is read-only";
    case Problem::kLocked:
      return "another copy keeps the file locked";
    case Problem::kDiskFull:
      return "the disk is full";
    case Problem::kNewerVersion:
      return "the file is from a newer version";
    case Problem::kUnknownVersion:
      return "the file's version is none the game ever writes";
    case Problem::kCorrupt:
      return "the file is damaged";
    case Problem::kFailed:
      break;
  }
  return "the file failed";
}

}  // namespace

std::string DescribeForPlayer(const Availability& availability) {
  if (availability.available()) return {};
  // Tested before retrying, so when both are set the player reads that the old records still show.
  if (availability.reading_only) {
    return "記録ファイルに書き込めないため、新しいゲームは記録していません（これまでの記録は"
           "表示します）。";
  }
  if (availability.retrying) {
    return "ほかの Zunoria が記録ファイルを使っています。空きしだい記録します。";
  }
  std::string reason = Reason(availability.problem);
  // With file_version 7 the reason ends in （版 7）, inside the parentheses of the final sentence.
  if (availability.problem == Problem::kNewerVersion ||
      availability.problem == Problem::kUnknownVersion) {
    reason += "（版 " + std::to_string(availability.file_version) + "）";
  }
  return "記録を保存できません（" + reason + "）。";
}

std::string DescribeForLog(const Availability& availability) {
  if (availability.available()) return {};
  std::string line = std::string(availability.retrying ? "zunoria: records waiting: "
                                                       : "zunoria: records unavailable: ") +
                     LogReason(availability.problem);
  // Unlike in the player's text, several flags can show at once: waiting, then read only, then the
  // detail.
  if (availability.reading_only) line += ", read only";
  if (!availability.detail.empty()) line += " (" + availability.detail + ")";
  return line;
}

}  // namespace zunoria::records
