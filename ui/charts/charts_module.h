// The charts module's entry: what QPluginLoader finds in it.
#pragma once

#include <QObject>

#include "ui/charts/statistics_charts.h"

namespace zunoria {

// Gives the plugin loader an object that qobject_cast can turn into StatisticsCharts, which relies
// on Q_INTERFACES and the interface's declared IID. It holds no state: each call builds a separate
// widget.
class ChartsModule : public QObject, public StatisticsCharts {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ZUNORIA_STATISTICS_CHARTS_IID)
  Q_INTERFACES(zunoria::StatisticsCharts)

 public:
  QWidget* AttacksByDateChart(const std::vector<records::AttackDay>& days,
                              QWidget* parent) override;
  QWidget* SolveTimeChart(const std::vector<records::SolveTimeByAnswers>& groups,
                          QWidget* parent) override;
};

}  // namespace zunoria
