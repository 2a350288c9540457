#include "ui/charts/bar_chart.h"

#include <algorithm>
#include <cmath>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QScopedValueRollback>
#include <QValueAxis>

namespace zunoria {
namespace {

constexpr int kMinimumWidth = 240;
constexpr int kMinimumHeight = 160;
// At most five steps of the value axis, and a step at least this many label lines apart.
constexpr int kMostSteps = 5;
constexpr qreal kLinesPerStep = 1.6;

// The room a category label takes beside its neighbours: Qt Charts gives each label the width
// between two ticks, less a padding and the margins of the text item it draws in on both sides;
// a gap of a character more keeps neighbours apart.
qreal LabelRoom(const QFontMetricsF& metrics, const QStringList& labels) {
  constexpr qreal kPaddingAndMargins = 2 * (4 + 4);
  qreal widest = 0;
  for (const QString& label : labels) widest = std::max(widest, metrics.horizontalAdvance(label));
  return widest + kPaddingAndMargins + metrics.averageCharWidth();
}

}  // namespace

BarChart::BarChart(const char* name, const QString& title, QWidget* parent)
    : QChartView(new QChart(), parent), title_(title) {
  setObjectName(QLatin1StringView(name));
  setRenderHint(QPainter::Antialiasing);
  // A chart takes no keys of its own; the focus stops on it so a screen reader reads its summary.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(title);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  // Thin margins: a small chart's height goes to its bars.
  chart()->setMargins(QMargins(4, 4, 4, 4));
  chart()->layout()->setContentsMargins(0, 0, 0, 0);
  chart()->setBackgroundRoundness(0);
  chart()->setTitle(title);
  chart()->legend()->setAlignment(Qt::AlignBottom);
  // The chart lays itself out on its own time; once it has, the labels are fitted to the room.
  connect(chart(), &QChart::plotAreaChanged, this, &BarChart::Fit);
  FollowLook();
}

void BarChart::SetBars(const QStringList& categories, const std::vector<BarValues>& sets,
                       const QString& valueTitle, bool timeLine) {
  categories_ = categories;
  sets_ = sets;
  timeLine_ = timeLine;
  highest_ = 1;
  for (const BarValues& set : sets) {
    for (const qreal value : set.values) highest_ = std::max(highest_, value);
  }
  series_ = new QBarSeries();
  chart()->addSeries(series_);
  x_ = new QBarCategoryAxis();
  chart()->addAxis(x_, Qt::AlignBottom);
  series_->attachAxis(x_);
  y_ = new QValueAxis();
  y_->setTitleText(valueTitle);
  y_->setLabelFormat(QStringLiteral("%d"));
  chart()->addAxis(y_, Qt::AlignLeft);
  series_->attachAxis(y_);
  shownFrom_ = -1;
  FitMinimumSize();
  Fit();
  FollowLook();
}

void BarChart::FitMinimumSize() {
  if (!series_) return;
  // n categories share the plot's width as n + 1 ticks' spaces (a time line shows at least one
  // of them); left of the plot are the value axis's title and labels, and the margins.
  const QFontMetricsF metrics(font());
  const qreal values = metrics.horizontalAdvance(QString::number(std::ceil(highest_)));
  const qreal axis = 2 * metrics.height() + values + 48;
  const qsizetype shown = timeLine_ ? 1 : categories_.size();
  const qreal plot = static_cast<qreal>(shown + 1) * LabelRoom(metrics, categories_);
  setMinimumWidth(std::max(kMinimumWidth, static_cast<int>(std::ceil(axis + plot))));
  // Over and under the plot are the title, the category labels and the legend, each a line and
  // its padding; the plot is as tall as the value axis's title, which stands on its side beside
  // it, and a line more.
  const qreal around = 5 * metrics.height() + 32;
  const qreal upright = metrics.horizontalAdvance(y_->titleText()) + metrics.height();
  setMinimumHeight(std::max(kMinimumHeight, static_cast<int>(std::ceil(around + upright))));
}

void BarChart::SayEmpty(const QString& why) {
  chart()->legend()->hide();
  chart()->setTitle(QStringLiteral("<p align=\"center\">%1<br><br>%2</p>")
                        .arg(title_.toHtmlEscaped(), why.toHtmlEscaped()));
}

void BarChart::Fit() {
  // A new range lays the chart out again at once, and its new plot area may ask for the other
  // range, and so on: the labels are fitted to the room the chart had when it asked.
  if (!series_ || fitting_) return;
  const QScopedValueRollback<bool> busy(fitting_, true);
  const QFontMetricsF metrics(font());
  const QRectF plot = chart()->plotArea();
  // Before the first layout the plot area is empty: everything is shown until the room is known.
  const bool known = plot.width() > 0 && plot.height() > 0;

  // Whole numbers from 0 in steps of a whole size, as many as there is height for.
  const int fitting =
      known ? static_cast<int>(plot.height() / (kLinesPerStep * metrics.height())) : kMostSteps;
  const int most = std::clamp(fitting, 1, kMostSteps);
  const int top = static_cast<int>(std::ceil(highest_));
  const int step = (top + most - 1) / most;
  const int steps = (top + step - 1) / step;
  if (y_->max() != step * steps || y_->tickCount() != steps + 1) {
    y_->setRange(0, step * steps);
    y_->setTickCount(steps + 1);
  }

  // A time line shows as many of the latest categories as there is width for; any other chart
  // is never narrower than all of its own (its minimum width).
  const qsizetype count = categories_.size();
  qsizetype from = 0;
  if (known && timeLine_) {
    const auto fit = static_cast<qsizetype>(plot.width() / LabelRoom(metrics, categories_)) - 1;
    from = count - std::clamp<qsizetype>(fit, 1, count);
  }
  if (from == shownFrom_) return;
  shownFrom_ = from;
  x_->setCategories(categories_.mid(from));
  const QList<QBarSet*> old = series_->barSets();
  for (const BarValues& values : sets_) {
    auto* set = new QBarSet(values.name);
    set->append(values.values.mid(from));
    series_->append(set);
  }
  for (QBarSet* set : old) series_->remove(set);
  FollowLook();
}

void BarChart::FollowLook() {
  const QPalette& colours = palette();
  const QColor text = colours.color(QPalette::Text);
  const QColor base = colours.color(QPalette::Base);
  const QColor grid = colours.color(QPalette::Mid);
  QFont heading = font();
  heading.setBold(true);
  QChart& shown = *chart();
  shown.setBackgroundBrush(base);
  shown.setBackgroundPen(QPen(grid));
  shown.setPlotAreaBackgroundVisible(false);
  shown.setTitleBrush(text);
  shown.setTitleFont(heading);
  shown.legend()->setLabelColor(text);
  shown.legend()->setFont(font());
  for (QAbstractAxis* axis : shown.axes()) {
    axis->setLabelsColor(text);
    axis->setLabelsFont(font());
    axis->setTitleBrush(text);
    axis->setTitleFont(font());
    axis->setLinePenColor(grid);
    axis->setGridLineColor(grid);
  }
  // The bars in the palette's highlight, the second set in the text colour half way to the base.
  const QColor second =
      QColor::fromRgbF((text.redF() + base.redF()) / 2, (text.greenF() + base.greenF()) / 2,
                       (text.blueF() + base.blueF()) / 2);
  if (series_) {
    const QList<QBarSet*> sets = series_->barSets();
    for (qsizetype k = 0; k < sets.size(); ++k) {
      const QColor colour = k == 0 ? colours.color(QPalette::Highlight) : second;
      sets[k]->setColor(colour);
      sets[k]->setBorderColor(colour);
      sets[k]->setLabelColor(text);
    }
  }
}

void BarChart::changeEvent(QEvent* event) {
  // The desktop may switch between a light and a dark palette while the window is open.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
    FollowLook();
    if (event->type() == QEvent::FontChange) {
      shownFrom_ = -1;
      FitMinimumSize();
      Fit();
    }
  }
  QChartView::changeEvent(event);
}

}  // namespace zunoria
