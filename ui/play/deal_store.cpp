/*
 * Keeps the choice of questions as two texts in the settings file; with an empty path, loading
 * gives the default and saving does nothing.
 */
#include "ui/play/deal_store.h"

#include <string>

#include "settings/settings_file.h"

namespace zunoria {

DealChoice ParseDealChoice(std::string_view level, std::string_view leaveOutNoAnswer) {
  DealChoice choice;
  // The length comes first, so an empty text is not indexed and "12" is refused rather than read
  // as 1.
  if (level.size() == 1 && level[0] >= '0' + kEveryLevel && level[0] <= '0' + kHardestLevel) {
    choice.level = level[0] - '0';
  }
  choice.leaveOutNoAnswer = leaveOutNoAnswer == "1";
  return choice;
}

DealChoice LoadDealChoice(const std::filesystem::path& settingsFile) {
  if (settingsFile.empty()) return {};
  return ParseDealChoice(GetIniValue(settingsFile, kDealSection, kDealLevelKey),
                         GetIniValue(settingsFile, kDealSection, kDealNoAnswerKey));
}

void SaveDealChoice(const std::filesystem::path& settingsFile, const DealChoice& choice) {
  if (settingsFile.empty()) return;
  PutIniValue(settingsFile, kDealSection, kDealLevelKey, std::to_string(choice.level));
  PutIniValue(settingsFile, kDealSection, kDealNoAnswerKey, choice.leaveOutNoAnswer ? "1" : "0");
}

}  // namespace zunoria
