// A generated history for the records benchmarks: a year of play of 100,000 checks, written
// through the store's own recording path into a scratch folder removed at exit.
#pragma once

#include <cstdint>
#include <filesystem>

#include "records/records_store.h"

namespace zunoria::bench {

inline constexpr int kHistoryChecks = 100'000;

// A folder for the benchmark's files, removed at exit.
const std::filesystem::path& ScratchPath();

// Plays a year into store and returns the number of checks, which reaches kHistoryChecks.
int PlayAYear(records::RecordsStore& store);

// The file of one such year, made on first use.
const std::filesystem::path& History();

// A file of `checks` checks of the same kind of play (and today's five on most days), written
// with the game's own writer in one transaction, running totals included, and closed cleanly.
// Returns the seconds the writing took.
double WriteLargeHistory(const std::filesystem::path& file, std::int64_t checks);

}  // namespace zunoria::bench
