// The records file's tables, and the steps that bring a file of any earlier version up to date.
// PRAGMA user_version holds the version: 0 for a new or empty file.
#pragma once

#include "records/sqlite_db.h"

namespace zunoria::records {

inline constexpr int kSchemaVersion = 4;

// Thrown for a file made by a newer game, whose tables this one must not touch, or one whose
// version no game writes.
class SchemaVersionError : public std::runtime_error {
 public:
  explicit SchemaVersionError(int version);
  int version() const { return version_; }

 private:
  int version_;
};

// Throws SchemaVersionError unless the file's version is one this game can bring up to date.
void CheckVersion(Database& database);

// Brings the file to kSchemaVersion in one write transaction, so two copies starting at once
// migrate it once and a copy killed halfway leaves the old version intact.
void Migrate(Database& database);

}  // namespace zunoria::records
