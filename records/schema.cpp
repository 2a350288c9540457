#include "records/schema.h"

#include <array>
#include <string>

namespace zunoria::records {
namespace {

// Times are milliseconds since the Unix epoch (UTC); a question's digits are kept as dealt and,
// sorted, as the key its found answers share with every other dealing of the same four digits.
constexpr const char* kVersion1 = R"sql(
CREATE TABLE attacks (
  id INTEGER PRIMARY KEY,
  started_ms INTEGER NOT NULL,
  finished_ms INTEGER,
  count INTEGER
);
CREATE INDEX attacks_by_count ON attacks (count DESC, started_ms) WHERE count IS NOT NULL;
CREATE INDEX attacks_by_start ON attacks (started_ms);

CREATE TABLE questions (
  id INTEGER PRIMARY KEY,
  digits TEXT NOT NULL,
  digit_set TEXT NOT NULL,
  dealt_ms INTEGER NOT NULL,
  mode TEXT NOT NULL,
  attack_id INTEGER REFERENCES attacks (id) ON DELETE CASCADE,
  answer_count INTEGER
);
CREATE INDEX questions_by_attack ON questions (attack_id, dealt_ms) WHERE attack_id IS NOT NULL;
CREATE INDEX questions_by_digit_set ON questions (digit_set, answer_count);

CREATE TABLE checks (
  id INTEGER PRIMARY KEY,
  question_id INTEGER NOT NULL REFERENCES questions (id) ON DELETE CASCADE,
  checked_ms INTEGER NOT NULL,
  answer TEXT NOT NULL,
  verdict TEXT NOT NULL,
  correct INTEGER NOT NULL CHECK (correct IN (0, 1)),
  seconds REAL NOT NULL,
  answer_class TEXT
);
CREATE INDEX checks_by_question ON checks (question_id);
CREATE INDEX checks_solved ON checks (question_id, seconds) WHERE correct = 1;

CREATE TABLE hint_steps (
  id INTEGER PRIMARY KEY,
  question_id INTEGER NOT NULL REFERENCES questions (id) ON DELETE CASCADE,
  shown_ms INTEGER NOT NULL,
  step INTEGER NOT NULL
);
CREATE INDEX hint_steps_by_question ON hint_steps (question_id);

CREATE TABLE example_openings (
  id INTEGER PRIMARY KEY,
  question_id INTEGER NOT NULL REFERENCES questions (id) ON DELETE CASCADE,
  opened_ms INTEGER NOT NULL
);
CREATE INDEX example_openings_by_question ON example_openings (question_id);

-- Kept for good: a found answer stays found when the checks that found it are gone.
CREATE TABLE found_answers (
  digit_set TEXT NOT NULL,
  answer_class TEXT NOT NULL,
  answer TEXT NOT NULL,
  found_ms INTEGER NOT NULL,
  check_id INTEGER REFERENCES checks (id) ON DELETE SET NULL,
  PRIMARY KEY (digit_set, answer_class)
) WITHOUT ROWID;
CREATE INDEX found_answers_by_check ON found_answers (check_id);
)sql";

// The local calendar day ("2026-12-20") each question and attack counts for, fixed when it is
// recorded, so that neither a change of time zone nor the clock moved later moves it: an attack
// counts for the day it started, a question of today's five for the day its round started. The
// rows written before are given the day the player's zone gives them now, those the day counts
// read (today's five and the attacks; the other questions are counted by no day).
constexpr const char* kVersion2 = R"sql(
ALTER TABLE questions ADD COLUMN local_date TEXT;
ALTER TABLE attacks ADD COLUMN local_date TEXT;
UPDATE questions SET local_date = date(dealt_ms / 1000, 'unixepoch', 'localtime')
  WHERE mode IN ('daily_five', 'daily_practice');
UPDATE attacks SET local_date = date(started_ms / 1000, 'unixepoch', 'localtime');
)sql";

// Step i takes a file of version i to version i + 1; a new version only appends a step.
constexpr std::array<const char*, kSchemaVersion> kSteps = {kVersion1, kVersion2};

}  // namespace

SchemaVersionError::SchemaVersionError(int version)
    : std::runtime_error("the records file has version " + std::to_string(version) +
                         ", this game knows versions 0 to " + std::to_string(kSchemaVersion)),
      version_(version) {}

void CheckVersion(Database& database) {
  const auto version = database.QueryInteger("PRAGMA user_version");
  if (version < 0 || version > kSchemaVersion) throw SchemaVersionError(static_cast<int>(version));
}

void Migrate(Database& database) {
  if (database.QueryInteger("PRAGMA user_version") == kSchemaVersion) return;
  WriteTransaction transaction(database);
  // Read again under the write lock: another copy may have migrated meanwhile.
  CheckVersion(database);
  const auto version = database.QueryInteger("PRAGMA user_version");
  if (version == kSchemaVersion) return;
  for (auto step = version; step < kSchemaVersion; ++step) {
    database.Execute(kSteps[static_cast<std::size_t>(step)]);
  }
  database.Execute(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
  transaction.Commit();
}

}  // namespace zunoria::records
