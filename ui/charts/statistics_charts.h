// 成績's two charts: the time attacks day by day, and the time a question took by its number of
// answers.
#pragma once

#include <vector>

#include "records/record_types.h"

class QWidget;

namespace zunoria {

QWidget* AttacksByDateChart(const std::vector<records::AttackDay>& days, QWidget* parent);
QWidget* SolveTimeChart(const std::vector<records::SolveTimeByAnswers>& groups, QWidget* parent);

}  // namespace zunoria
