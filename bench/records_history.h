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

// The file of `checks` such checks, made on first use; seconds, when given, gets how long its
// writing took (0 for a file kept from before). In the folder ZUNORIA_BENCH_HISTORIES names, when
// set, where it is kept for later runs and used as it is found (10 M checks take minutes to
// write); else in the scratch folder.
const std::filesystem::path& LargeHistory(std::int64_t checks, double* seconds = nullptr);

}  // namespace zunoria::bench
