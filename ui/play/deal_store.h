// The 出題 choice kept across runs, in the settings file beside the game's other data but in a
// section of its own, so that [Data] holds only what it always has.
#pragma once

#include <filesystem>
#include <string_view>

#include "game/level_deal.h"

namespace zunoria {

inline constexpr std::string_view kDealSection = "Deal";
inline constexpr std::string_view kDealLevelKey = "Level";
inline constexpr std::string_view kDealNoAnswerKey = "LeaveOutNoAnswer";

// The choice from the stored texts: a level 0 to 5 written as one digit, and 1 to leave the
// question without an answer out. Anything else (missing, a hand-edited word, a huge number)
// reads as the default, すべて with every question.
DealChoice ParseDealChoice(std::string_view level, std::string_view leaveOutNoAnswer);

DealChoice LoadDealChoice(const std::filesystem::path& settingsFile);
// A failure to write is lost: the choice then lasts this run only.
void SaveDealChoice(const std::filesystem::path& settingsFile, const DealChoice& choice);

}  // namespace zunoria
