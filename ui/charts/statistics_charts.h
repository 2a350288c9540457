// 成績's two charts, the time attacks day by day and the time a question took by its number of
// answers, drawn by Qt Charts in a module of their own that the game loads the first time 成績
// opens: most players never open it, and the game need not map Qt Charts and the OpenGL
// libraries it pulls in to show its first frame.
#pragma once

#include <vector>

#include <QtPlugin>

#include "records/record_types.h"

class QWidget;

namespace zunoria {

class StatisticsCharts {
 public:
  virtual ~StatisticsCharts() = default;
  // Each a chart widget that follows its window's palette and face.
  virtual QWidget* AttacksByDateChart(const std::vector<records::AttackDay>& days,
                                      QWidget* parent) = 0;
  virtual QWidget* SolveTimeChart(const std::vector<records::SolveTimeByAnswers>& groups,
                                  QWidget* parent) = 0;
};

}  // namespace zunoria

#define ZUNORIA_STATISTICS_CHARTS_IID "org.zunoria.Zunoria.StatisticsCharts/1"
Q_DECLARE_INTERFACE(zunoria::StatisticsCharts, ZUNORIA_STATISTICS_CHARTS_IID)
