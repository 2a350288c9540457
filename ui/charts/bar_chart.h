// A bar chart of 成績 that keeps every label whole: it draws in its window's face, and as its room
// changes it picks how many value steps and (for a time line) how many of the latest
// categories it shows, so that no label has to be cut short.
#pragma once

#include <vector>

#include <QChartView>
#include <QList>
#include <QString>
#include <QStringList>

class QBarCategoryAxis;
class QBarSeries;
class QValueAxis;

namespace zunoria {

struct BarValues {
  QString name;  // the legend's
  QList<qreal> values;
};

class BarChart : public QChartView {
 public:
  BarChart(const char* name, const QString& title, QWidget* parent);

  // Bars by category, each category a label on the x axis (the title says what they are). timeLine:
  // the categories run oldest to latest, and when there is no room for all, the latest are shown;
  // otherwise all are always shown, and the chart is never narrower than they need.
  void SetBars(const QStringList& categories, const std::vector<BarValues>& sets,
               const QString& valueTitle, bool timeLine);
  // Nothing to show: says so under the title, with no axes.
  void SayEmpty(const QString& why);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The palette's colours and the window's face, in every part of the chart.
  void FollowLook();
  // Fits the labels to the plot area the chart now has.
  void Fit();
  // The size that holds every category's label for a chart that shows them all (one for a time
  // line), and the value axis's title whole.
  void FitMinimumSize();

  const QString title_;
  QStringList categories_;
  std::vector<BarValues> sets_;
  bool timeLine_ = false;
  qreal highest_ = 1;
  QBarSeries* series_ = nullptr;
  QBarCategoryAxis* x_ = nullptr;
  QValueAxis* y_ = nullptr;
  qsizetype shownFrom_ = -1;
  bool fitting_ = false;
};

}  // namespace zunoria
