// The best time-attack count: the one place in the window that sets it, reads it from the
// settings file and stores it there.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

#include <QObject>
#include <QString>

#include "game/puzzle_state.h"
#include "settings/settings_record.h"

namespace zunoria {

class BestCount : public QObject {
  Q_OBJECT

 public:
  // state: whose MAX_CNT this keeps; settingsFile: where it is stored.
  BestCount(PuzzleState& state, std::filesystem::path settingsFile, QObject* parent = nullptr);

  // At start-up: the stored best, whatever else the file holds.
  void Load(const SettingsRecord& stored);
  // Before the menu opens: a better count another copy of the game has stored since.
  void Refresh();
  // A best known from elsewhere (the records); the count never goes down.
  void Raise(std::int32_t best);
  // An attack's new best, stored at once: it must survive even if the program never closes
  // normally. False when another copy of the game kept the save out; then it is to be saved
  // again a little later.
  bool StoreNew(std::int32_t best, std::chrono::milliseconds patience = kSavePatience);
  // Stores record with the best count in one replacement of the file; a better count another
  // copy stored meanwhile is kept, and remembered from then on. False as for StoreNew.
  bool Save(SettingsRecord record, std::chrono::milliseconds patience = kSavePatience);

 signals:
  // The count as the menu shows it, each time it is set.
  void Changed(const QString& shown);

 private:
  bool Take(const SaveResult& result);
  void Set(std::int32_t best);

  PuzzleState& state_;
  const std::filesystem::path settingsFile_;
};

}  // namespace zunoria
