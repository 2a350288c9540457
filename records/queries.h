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
std::vector<DaySolved> QuerySolvedByDay(Database& database, std::string_view mode);
std::vector<QuestionProgress> QueryQuestionProgress(Database& database);

// The same two read from every question and check rather than the running totals, for
// checking them: solve-time medians are exact here, by tenth of a second there.
Statistics ScanStatistics(Database& database, TimePoint now);
std::vector<DaySolved> ScanSolvedByDay(Database& database, std::string_view mode);

}  // namespace zunoria::records
