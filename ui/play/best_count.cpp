/*
 * Keeps the best count in step in the puzzle state, the settings file and the menu's text; each
 * method ends in Set, so the signal follows each change.
 */
#include "ui/play/best_count.h"

#include <algorithm>
#include <utility>

#include "game/numbers.h"
#include "ui/look/utf8_text.h"

namespace zunoria {

BestCount::BestCount(PuzzleState& state, std::filesystem::path settingsFile, QObject* parent)
    : QObject(parent), state_(state), settingsFile_(std::move(settingsFile)) {}

void BestCount::Load(const SettingsRecord& stored) { Set(stored.max); }

// The larger count wins: 5 in memory against 3 in the file stays 5.
void BestCount::Refresh() { Set(std::max(state_.MAX_CNT, LoadSettings(settingsFile_).max)); }

void BestCount::Raise(std::int32_t best) {
  if (best > state_.MAX_CNT) Set(best);
}

bool BestCount::StoreNew(std::int32_t best, std::chrono::milliseconds patience) {
  return Take(SaveBestCount(settingsFile_, best, patience));
}

bool BestCount::Save(SettingsRecord record, std::chrono::milliseconds patience) {
  record.max = state_.MAX_CNT;
  return Take(SaveSettings(settingsFile_, record, patience));
}

// The best that the save reports replaces the one in memory even when the save was kept out.
bool BestCount::Take(const SaveResult& result) {
  Set(result.best);
  return !result.busy;
}

void BestCount::Set(std::int32_t best) {
  state_.MAX_CNT = best;
  emit Changed(Utf8Text(NumberText(best)));
}

}  // namespace zunoria
