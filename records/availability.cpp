#include "records/availability.h"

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
    case Problem::kCorrupt:
      return "記録ファイルが壊れています";
    case Problem::kFailed:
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
  if (availability.retrying) {
    return "ほかの Zunoria が記録ファイルを使っています。空きしだい記録します。";
  }
  return std::string("記録を保存できません（") + Reason(availability.problem) + "）。";
}

std::string DescribeForLog(const Availability& availability) {
  if (availability.available()) return {};
  std::string line = std::string(availability.retrying ? "zunoria: records waiting: "
                                                       : "zunoria: records unavailable: ") +
                     LogReason(availability.problem);
  if (!availability.detail.empty()) line += " (" + availability.detail + ")";
  return line;
}

}  // namespace zunoria::records
