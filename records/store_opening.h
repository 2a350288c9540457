// Opening the records file the way the store keeps it: WAL, a busy timeout, foreign keys, the
// current schema, and a damaged file put aside for a fresh one.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "records/availability.h"
#include "records/record_types.h"
#include "records/sqlite_db.h"
#include "records/store_lock.h"

namespace zunoria::records {

struct OpenSettings {
  std::chrono::milliseconds busy_timeout{5000};
  std::int64_t max_page_count = 0;
  std::function<TimePoint()> now;
  // Whether to read every page at the opening (PRAGMA quick_check); otherwise SQLite checks
  // each page as it reads it.
  bool check_every_page = true;
};

struct OpenedStore {
  std::unique_ptr<Database> database;  // null when the store is unavailable
  Availability availability;
  // Held shared for as long as the database is open, so that no other copy moves the file.
  std::unique_ptr<StoreLock> lock;
};

// A damaged file is put aside only by a copy holding the store's lock alone, and only when the
// name still leads to the very file found damaged; a copy that finds a fresh file made by
// another copy meanwhile opens that one.
OpenedStore OpenStore(const std::filesystem::path& file, const OpenSettings& settings);

// What a failure means for the player.
Problem ProblemOf(const DatabaseError& error);

}  // namespace zunoria::records
