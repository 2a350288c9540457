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

// Running totals the writer keeps in the transaction of each record, so that 成績 reads a few
// short tables rather than every check: the counts; the solve times (each solved question's
// first correct check, the least seconds of its correct checks) by number of answers and tenth of
// a second, with their sum; the finished attacks of each local day; and the digit sets solved on
// each local day in today's five and its practice, the ways of playing that count days. Filled once
// here from what the file already holds.
constexpr const char* kVersion3 = R"sql(
CREATE TABLE totals (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  questions INTEGER NOT NULL,
  hint_steps INTEGER NOT NULL,
  example_openings INTEGER NOT NULL
);
INSERT INTO totals VALUES (1, (SELECT COUNT(*) FROM questions), (SELECT COUNT(*) FROM hint_steps),
                           (SELECT COUNT(*) FROM example_openings));

-- answer_count -1: not known.
CREATE TABLE solve_times (
  answer_count INTEGER NOT NULL,
  tenths INTEGER NOT NULL,
  solved INTEGER NOT NULL,
  seconds REAL NOT NULL,
  PRIMARY KEY (answer_count, tenths)
) WITHOUT ROWID;
INSERT INTO solve_times
  SELECT COALESCE(q.answer_count, -1), CAST(s.seconds * 10 AS INTEGER), COUNT(*), SUM(s.seconds)
  FROM (SELECT question_id, MIN(seconds) AS seconds FROM checks WHERE correct = 1
        GROUP BY question_id) AS s
  JOIN questions AS q ON q.id = s.question_id
  GROUP BY 1, 2;

-- Every attack counts for a day: a row some other program wrote without one, for the day the
-- player's zone gives it now, as version 2 gave the earlier ones.
UPDATE attacks SET local_date = date(started_ms / 1000, 'unixepoch', 'localtime')
  WHERE local_date IS NULL;
CREATE TABLE attack_days (
  local_date TEXT PRIMARY KEY,
  attacks INTEGER NOT NULL,
  best INTEGER NOT NULL,
  count_sum INTEGER NOT NULL
) WITHOUT ROWID;
INSERT INTO attack_days
  SELECT local_date, COUNT(*), MAX(count), SUM(count)
  FROM attacks WHERE count IS NOT NULL GROUP BY 1;
CREATE INDEX attacks_by_day ON attacks (local_date, count DESC) WHERE count IS NOT NULL;

CREATE TABLE solved_days (
  mode TEXT NOT NULL,
  local_date TEXT NOT NULL,
  digit_set TEXT NOT NULL,
  PRIMARY KEY (mode, local_date, digit_set)
) WITHOUT ROWID;
INSERT INTO solved_days
  SELECT DISTINCT mode, COALESCE(local_date, date(dealt_ms / 1000, 'unixepoch', 'localtime')),
         digit_set
  FROM questions AS q
  WHERE mode IN ('daily_five', 'daily_practice')
    AND EXISTS (SELECT 1 FROM checks AS c WHERE c.question_id = q.id AND c.correct = 1);
)sql";

// How long each question of a time attack was on screen, by a steady clock, written when it
// leaves the screen: a missed question's time in the review, which no change of the wall clock
// bends. Questions recorded before have none; their review derives it from the times dealt.
constexpr const char* kVersion4 = R"sql(
CREATE TABLE IF NOT EXISTS question_times (
  question_id INTEGER PRIMARY KEY REFERENCES questions (id) ON DELETE CASCADE,
  shown_seconds REAL NOT NULL
);
)sql";

// Step i takes a file of version i to version i + 1; a new version only appends a step.
constexpr std::array<const char*, kSchemaVersion> kSteps = {kVersion1, kVersion2, kVersion3,
                                                            kVersion4};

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
