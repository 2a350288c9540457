/*
 * Turns the records' rows into bar charts. Each method makes a new BarChart under the caller's
 * parent, then either has it say that there is nothing to show or copies the rows into one list of
 * labels and two lists of values, which SetBars takes together. The lists grow in step, so a label
 * and its two bars share an index. Rows keep the order they come in.
 */
#include "ui/charts/charts_module.h"

#include <QCoreApplication>
#include <QString>

#include "ui/charts/bar_chart.h"

namespace zunoria {
namespace {

// The chart of days shows at most the latest two weeks played; its text summary has them all.
constexpr std::size_t kChartedDays = 14;

}  // namespace

QWidget* ChartsModule::AttacksByDateChart(const std::vector<records::AttackDay>& days,
                                          QWidget* parent) {
  auto* chart =
      new BarChart("attacksChart",
                   QCoreApplication::translate("ChartsModule", "日付ごとのタイムアタック"), parent);
  if (days.empty()) {
    chart->SayEmpty(
        QCoreApplication::translate("ChartsModule", "まだタイムアタックの記録はありません。"));
    return chart;
  }
  // The size is compared before subtracting, as the unsigned difference would wrap with fewer than
  // 14 days. With 20 days first is 6, so days 6 to 19 are charted.
  const std::size_t first = days.size() > kChartedDays ? days.size() - kChartedDays : 0;
  QStringList dates;
  BarValues best{QCoreApplication::translate("ChartsModule", "最高"), {}};
  BarValues mean{QCoreApplication::translate("ChartsModule", "平均"), {}};
  for (std::size_t k = first; k < days.size(); ++k) {
    dates << QString::fromStdString(days[k].date).mid(5);  // "12-20": the year is in the summary
    best.values << days[k].best;
    mean.values << days[k].mean;
  }
  // A time line drops its earliest categories when room is short, so days must come oldest first.
  chart->SetBars(dates, {best, mean}, QCoreApplication::translate("ChartsModule", "正解数"), true);
  return chart;
}

QWidget* ChartsModule::SolveTimeChart(const std::vector<records::SolveTimeByAnswers>& groups,
                                      QWidget* parent) {
  auto* chart =
      new BarChart("solveTimeChart",
                   QCoreApplication::translate("ChartsModule", "解答の数ごとの解く時間"), parent);
  if (groups.empty()) {
    chart->SayEmpty(QCoreApplication::translate("ChartsModule", "まだ解いた問題がありません。"));
    return chart;
  }
  QStringList counts;
  BarValues mean{QCoreApplication::translate("ChartsModule", "平均"), {}};
  BarValues median{QCoreApplication::translate("ChartsModule", "中央値"), {}};
  for (const records::SolveTimeByAnswers& group : groups) {
    counts << QString::number(group.answer_count);
    mean.values << group.mean_seconds;
    median.values << group.median_seconds;
  }
  // Not a time line: every number of answers stays shown, however narrow the window.
  chart->SetBars(counts, {mean, median}, QCoreApplication::translate("ChartsModule", "秒"), false);
  return chart;
}

}  // namespace zunoria
