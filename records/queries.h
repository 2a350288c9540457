// What the statistics window, the review and the found answers read from the records file.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "records/record_types.h"
#include "records/sqlite_db.h"

namespace zunoria::records {

Statistics QueryStatistics(Database& database, TimePoint now);
std::optional<int> QueryBestAttackCount(Database& database);
std::vector<AttackSummary> QueryAttacks(Database& database);
std::vector<ReviewItem> QueryReview(Database& database, AttackId attack);
std::vector<FoundAnswer> QueryFoundAnswers(Database& database, std::string_view digits);

// The local calendar day of a time, "2026-12-20", as SQLite's 'localtime' gives it.
std::string LocalDate(TimePoint at);

}  // namespace zunoria::records
