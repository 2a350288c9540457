/*
 * Builds the statistics window from one read of the records store, so records added later do not
 * show in a window already open. The constructor turns the figures into lists, charts and tables;
 * each chart is filled first and coloured afterwards by FollowPalette, which runs again when the
 * palette changes. The tables carry each attack's id in their cells, and ReviewAttack uses it to
 * fetch the review from the store. Export goes back to the store too, so the store must outlive
 * the window.
 */
#include "ui/dialogs/statistics_window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include "game/difficulty.h"
#include "game/question.h"
#include "records/availability.h"
#include "records/records_store.h"
#include "ui/daily_five_record.h"
#include "ui/dialogs/review_window.h"
#include "ui/look/fonts.h"

namespace zunoria {
namespace {

// The chart of days shows the latest ones; its text summary has them all.
constexpr std::size_t kChartedDays = 14;
// The role under which AttackTable keeps an attack's id and ReviewAttack reads it back; both must
// use the same one, as the id appears nowhere in the visible text.
constexpr int kAttackIdRole = Qt::UserRole;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// One decimal, whatever the size: 12.34 gives "12.3秒" and 75 gives "75.0秒", never minutes.
QString SecondsText(double seconds) {
  return QString::number(seconds, 'f', 1) + QStringLiteral(u"秒");
}

QString AttackText(const records::AttackSummary& attack) {
  return QStringLiteral(u"%1問（%2）").arg(attack.count).arg(LocalTimeText(attack.started));
}

// QuestionLevel works on a posed question, not on bare digits, so the digits are dealt into a
// throwaway state that leaves the game's own untouched.
QString DigitSetLevel(const std::string& digits) {
  PuzzleState state;
  PoseQuestion(state, digits);
  return Utf8(LevelName(QuestionLevel(state)));
}

// One line per figure, with any trouble with the records put first. The count of solved questions
// is added unconditionally, so the list is never empty and the constructor can select its first
// row. A missing dailyStreak drops its line, whereas a missing best or today's attack is said in
// words.
QStringList Figures(const records::Statistics& s, const records::Availability& availability,
                    std::optional<int> dailyStreak) {
  QStringList lines;
  if (!availability.available()) lines << Utf8(records::DescribeForPlayer(availability));
  if (!availability.set_aside.empty()) {
    lines << QStringLiteral(u"壊れていた記録ファイルを %1 として残し、新しく記録しています。")
                 .arg(QString::fromStdString(availability.set_aside.filename().string()));
  }
  if (s.skipped_rows > 0) {
    lines << QStringLiteral(u"読めない記録 %1 件を飛ばしました").arg(s.skipped_rows);
  }
  lines << QStringLiteral(u"解いた問題: %1問（出題 %2問）")
               .arg(s.questions_solved)
               .arg(s.questions_dealt);
  // Both values are optional and are dereferenced together, so both are checked; without either
  // the line says that nothing has been solved yet.
  if (s.mean_solve_seconds && s.median_solve_seconds) {
    lines << QStringLiteral(u"解く時間: 平均 %1、中央値 %2")
                 .arg(SecondsText(*s.mean_solve_seconds), SecondsText(*s.median_solve_seconds));
  } else {
    lines << QStringLiteral(u"解く時間: まだ解いた問題がありません");
  }
  lines << QStringLiteral(u"ヒント: %1回、解答例: %2回").arg(s.hint_steps).arg(s.example_openings);
  lines << QStringLiteral(u"タイムアタック: %1回").arg(s.attacks_finished);
  // The parentheses are needed: << binds tighter than ?:, so without them the stream would become
  // the condition.
  lines << (s.best_attack ? QStringLiteral(u"最高記録: ") + AttackText(*s.best_attack)
                          : QStringLiteral(u"最高記録: まだありません"));
  lines << (s.today_attack ? QStringLiteral(u"今日の最高: ") + AttackText(*s.today_attack)
                           : QStringLiteral(u"今日の最高: 今日はまだタイムアタックをしていません"));
  if (dailyStreak) lines << QStringLiteral(u"今日の5問: %1日連続").arg(*dailyStreak);
  return lines;
}

// Makes an empty chart in a view that owns it. With a null parent, as the constructor passes, the
// view belongs to nobody until a layout takes it in. The accessible name is the plain title and
// stays so even when SayEmpty turns the visible title into HTML.
QChartView* ChartView(QWidget* parent, const char* name, const QString& title) {
  auto* chart = new QChart();
  chart->setTitle(title);
  chart->legend()->setAlignment(Qt::AlignBottom);
  auto* view = new QChartView(chart, parent);
  view->setObjectName(QLatin1StringView(name));
  view->setRenderHint(QPainter::Antialiasing);
  // A chart takes no keys of its own; the focus stops on it so a screen reader reads its summary.
  view->setFocusPolicy(Qt::StrongFocus);
  view->setAccessibleName(title);
  view->setMinimumSize(360, 220);
  return view;
}

// Draws the sets side by side, one group for each category, so every set needs as many values as
// there are categories and in the same order. The series takes over the sets, and the chart takes
// over the series and both axes. An axis has to be added to the chart before the series can be
// attached to it.
void AddBars(QChart& chart, const QStringList& categories, const QList<QBarSet*>& sets,
             const QString& valueTitle) {
  auto* series = new QBarSeries();
  for (QBarSet* set : sets) series->append(set);
  chart.addSeries(series);
  auto* x = new QBarCategoryAxis();
  x->append(categories);
  chart.addAxis(x, Qt::AlignBottom);
  series->attachAxis(x);
  auto* y = new QValueAxis();
  y->setTitleText(valueTitle);
  // Whole numbers from 0, at most five steps of a whole size, so the labels fit a small chart.
  y->setLabelFormat(QStringLiteral("%d"));
  // Starting at 1 rather than 0 keeps step at 1 or more when every bar is zero; a step of 0 would
  // divide by zero below.
  qreal highest = 1;
  for (QBarSet* set : sets) {
    for (int k = 0; k < set->count(); ++k) highest = std::max(highest, set->at(k));
  }
  // Both divisions round up. A highest bar of 11.5 counts as 12: step is 16 / 5 = 3 and steps is
  // 14 / 3 = 4, so the axis runs from 0 to 12.
  const int step = (static_cast<int>(std::ceil(highest)) + 4) / 5;
  const int steps = (static_cast<int>(std::ceil(highest)) + step - 1) / step;
  y->setRange(0, step * steps);
  // Ticks stand at both ends, so four steps need five ticks; any other count would put labels on
  // fractions, which "%d" cannot show.
  y->setTickCount(steps + 1);
  chart.addAxis(y, Qt::AlignLeft);
  series->attachAxis(y);
}

// A chart with nothing to show says so under its title, rather than drawing empty axes.
void SayEmpty(QChart& chart, const QString& why) {
  // The new title is HTML, so the old title and the reason are escaped to keep a "<" or "&" in
  // them from being read as markup.
  chart.legend()->hide();
  chart.setTitle(QStringLiteral("<p align=\"center\">%1<br><br>%2</p>")
                     .arg(chart.title().toHtmlEscaped(), why.toHtmlEscaped()));
}

// The description is set before the empty check because SayEmpty shows the same sentence. It
// covers all days, also those the chart leaves out.
void FillAttacksChart(QChartView& view, const std::vector<records::AttackDay>& days) {
  view.setAccessibleDescription(AttacksByDateSummary(days));
  if (days.empty()) return SayEmpty(*view.chart(), view.accessibleDescription());
  // Counts on days running from oldest to latest: with 20 of them first is 6 and the last 14 are
  // drawn. The size check matters because the subtraction is unsigned and would wrap round for
  // fewer days.
  const std::size_t first = days.size() > kChartedDays ? days.size() - kChartedDays : 0;
  QStringList dates;
  auto* best = new QBarSet(QStringLiteral(u"最高"));
  auto* mean = new QBarSet(QStringLiteral(u"平均"));
  for (std::size_t k = first; k < days.size(); ++k) {
    dates << Utf8(days[k].date).mid(5);  // "12-20": the year is in the summary
    best->append(days[k].best);
    mean->append(days[k].mean);
  }
  AddBars(*view.chart(), dates, {best, mean}, QStringLiteral(u"正解数"));
}

// Works like FillAttacksChart but draws every group, with no limit. Mean is the first set here, so
// it is the one FollowPalette gives the highlight colour.
void FillSolveTimeChart(QChartView& view, const std::vector<records::SolveTimeByAnswers>& groups) {
  view.setAccessibleDescription(SolveTimeSummary(groups));
  if (groups.empty()) return SayEmpty(*view.chart(), view.accessibleDescription());
  QStringList counts;
  auto* mean = new QBarSet(QStringLiteral(u"平均"));
  auto* median = new QBarSet(QStringLiteral(u"中央値"));
  for (const records::SolveTimeByAnswers& group : groups) {
    counts << QStringLiteral(u"%1通り").arg(group.answer_count);
    mean->append(group.mean_seconds);
    median->append(group.median_seconds);
  }
  AddBars(*view.chart(), counts, {mean, median}, QStringLiteral(u"秒"));
}

// Fills a read-only table in the order given; ranked adds a leading column that numbers the rows
// from 1, so such attacks must come best first. Count and time are the last two columns either
// way, which ReviewAttack relies on when it counts columns from the right.
QTableWidget* AttackTable(QWidget* parent, const char* name, const QString& accessibleName,
                          const std::vector<records::AttackSummary>& attacks, bool ranked) {
  auto* table = new QTableWidget(static_cast<int>(attacks.size()), ranked ? 3 : 2, parent);
  table->setObjectName(QLatin1StringView(name));
  table->setAccessibleName(accessibleName);
  QStringList headers;
  if (ranked) headers << QStringLiteral(u"順位");
  headers << QStringLiteral(u"正解数") << QStringLiteral(u"日時");
  table->setHorizontalHeaderLabels(headers);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the table for the next control instead of stepping through every cell; the arrow
  // keys still move within it.
  table->setTabKeyNavigation(false);
  table->verticalHeader()->setVisible(false);
  for (int r = 0; r < static_cast<int>(attacks.size()); ++r) {
    const records::AttackSummary& attack = attacks[static_cast<std::size_t>(r)];
    QStringList cells;
    if (ranked) cells << QStringLiteral(u"%1位").arg(r + 1);
    cells << QStringLiteral(u"%1問").arg(attack.count) << LocalTimeText(attack.started);
    for (int c = 0; c < cells.size(); ++c) {
      auto* cell = new QTableWidgetItem(cells[c]);
      // Every cell gets the id, so a review can start from whichever column is current.
      cell->setData(kAttackIdRole, QVariant::fromValue<qlonglong>(attack.id.value));
      // The first cell is read out as the whole row, such as "1位 12問 2026-12-20 18:00"; the others
      // read as themselves.
      cell->setData(Qt::AccessibleTextRole, c == 0 ? cells.join(u' ') : cells[c]);
      table->setItem(r, c, cell);
    }
  }
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(true);
  // A current cell from the start lets the review button work before the player has picked a row.
  if (!attacks.empty()) table->setCurrentCell(0, 0);
  return table;
}

// Wraps a tab's content, with an optional button at the lower right. The page has no parent here;
// addTab gives it one.
QWidget* Page(QWidget* content, QWidget* below = nullptr) {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(content);
  if (below) layout->addWidget(below, 0, Qt::AlignRight);
  return page;
}

}  // namespace

// Takes the time point as counted from the Unix epoch, which is what fromMSecsSinceEpoch expects;
// that call also converts to local time. Seconds are cut off, not rounded: 18:00:59 shows as
// 18:00.
QString LocalTimeText(records::TimePoint at) {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
  return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// One entry for each day, such as "2026-12-20 最高 12問 平均 9.5問（3回）", joined into a single sentence.
// With no days it returns a sentence of its own, which also serves as the empty chart's notice.
QString AttacksByDateSummary(const std::vector<records::AttackDay>& days) {
  if (days.empty()) return QStringLiteral(u"まだタイムアタックの記録はありません。");
  QStringList parts;
  for (const records::AttackDay& day : days) {
    parts << QStringLiteral(u"%1 最高 %2問 平均 %3問（%4回）")
                 .arg(Utf8(day.date))
                 .arg(day.best)
                 .arg(QString::number(day.mean, 'f', 1))
                 .arg(day.attacks);
  }
  return QStringLiteral(u"日付ごとのタイムアタック: ") + parts.join(QStringLiteral(u"、")) + u'。';
}

// Each arg call fills the lowest markers still left: the answer count takes %1, the two times
// together %2 and %3, and the number solved %4. Reordering the calls would swap the figures.
QString SolveTimeSummary(const std::vector<records::SolveTimeByAnswers>& groups) {
  if (groups.empty()) return QStringLiteral(u"まだ解いた問題がありません。");
  QStringList parts;
  for (const records::SolveTimeByAnswers& group : groups) {
    parts << QStringLiteral(u"%1通りの問題 平均 %2 中央値 %3（%4問）")
                 .arg(group.answer_count)
                 .arg(SecondsText(group.mean_seconds), SecondsText(group.median_seconds))
                 .arg(group.solved);
  }
  return QStringLiteral(u"解答の数ごとの解く時間: ") + parts.join(QStringLiteral(u"、")) + u'。';
}

// Colours whatever the chart holds at the moment, walking its axes and series, so it must run
// after AddBars; bars added later would keep the default colours. On an empty chart it sets just
// the background, title and legend.
void FollowPalette(QChart& chart, const QPalette& palette) {
  const QColor text = palette.color(QPalette::Text);
  const QColor base = palette.color(QPalette::Base);
  const QColor grid = palette.color(QPalette::Mid);
  chart.setBackgroundBrush(base);
  chart.setBackgroundPen(QPen(grid));
  chart.setPlotAreaBackgroundVisible(false);
  chart.setTitleBrush(text);
  chart.legend()->setLabelColor(text);
  for (QAbstractAxis* axis : chart.axes()) {
    axis->setLabelsColor(text);
    axis->setTitleBrush(text);
    axis->setLinePenColor(grid);
    axis->setGridLineColor(grid);
  }
  // The bars in the palette's highlight, the second set in the text colour half way to the base.
  const QColor second =
      QColor::fromRgbF((text.redF() + base.redF()) / 2, (text.greenF() + base.greenF()) / 2,
                       (text.blueF() + base.blueF()) / 2);
  for (QAbstractSeries* series : chart.series()) {
    if (auto* bars = qobject_cast<QBarSeries*>(series)) {
      const QList<QBarSet*> sets = bars->barSets();
      for (int k = 0; k < sets.size(); ++k) {
        // The first set takes the highlight and any later one the mixed colour; black text on a
        // white base, for example, mixes to a middle grey.
        const QColor colour = k == 0 ? palette.color(QPalette::Highlight) : second;
        sets[k]->setColor(colour);
        sets[k]->setBorderColor(colour);
        sets[k]->setLabelColor(text);
      }
    }
  }
}

StatisticsWindow::StatisticsWindow(records::RecordsStore& store, records::TimePoint now,
                                   QWidget* owner)
    : QDialog(owner),
      store_(store),
      tabs_(new QTabWidget(this)),
      figures_(new QListWidget()),
      attacksChart_(
          ChartView(nullptr, "attacksChart", QStringLiteral(u"日付ごとのタイムアタック"))),
      solveTimeChart_(
          ChartView(nullptr, "solveTimeChart", QStringLiteral(u"解答の数ごとの解く時間"))),
      completed_(new QListWidget()),
      status_(new QLabel(this)),
      export_(new QPushButton(QStringLiteral(u"CSVに書き出す..."), this)) {
  setObjectName(QStringLiteral("frmStatistics"));
  setWindowTitle(QStringLiteral(u"成績"));
  setFont(ControlFont());

  // The same now serves the statistics and the daily streak below, so both mean the same day even
  // when the window opens around midnight.
  const records::Statistics statistics = store.ReadStatistics(now);
  const std::vector<records::AttackSummary> attacks = store.Attacks();

  figures_->setObjectName(QStringLiteral("figures"));
  figures_->setAccessibleName(QStringLiteral(u"成績の数字"));
  figures_->addItems(
      Figures(statistics, store.availability(), DailyFiveStreak(store, LocalDay(now))));
  figures_->setCurrentRow(0);

  FillAttacksChart(*attacksChart_, statistics.attacks_by_date);
  FillSolveTimeChart(*solveTimeChart_, statistics.solve_time_by_answers);
  auto* charts = new QWidget();
  auto* chartsLayout = new QVBoxLayout(charts);
  chartsLayout->addWidget(attacksChart_);
  chartsLayout->addWidget(solveTimeChart_);

  // Built here rather than in the initialiser list because the tables need the data just read.
  // They must exist before reviewButton is called, as its handlers keep a copy of the table
  // pointer.
  top_ =
      AttackTable(nullptr, "topAttacks", QStringLiteral(u"上位10回"), statistics.top_attacks, true);
  every_ = AttackTable(nullptr, "everyAttack", QStringLiteral(u"すべての回"), attacks, false);
  auto reviewButton = [this](QTableWidget* table) {
    auto* button = new QPushButton(QStringLiteral(u"振り返り"));
    // The tables are never refilled, so a button disabled for an empty table stays that way.
    button->setEnabled(table->rowCount() > 0);
    connect(button, &QPushButton::clicked, this, [this, table] { ReviewAttack(table); });
    // Activating a row, for instance with Enter, does the same as the button.
    connect(table, &QTableWidget::itemActivated, this, [this, table] { ReviewAttack(table); });
    return button;
  };

  completed_->setObjectName(QStringLiteral("completed"));
  completed_->setAccessibleName(QStringLiteral(u"解答をすべて見つけた問題"));
  for (const records::CompletedQuestion& question : statistics.completed_questions) {
    completed_->addItem(QStringLiteral(u"%1 %2 %3通り")
                            .arg(Utf8(question.digit_set), DigitSetLevel(question.digit_set))
                            .arg(question.answer_count));
  }
  // A placeholder row keeps the list from being blank, so there is a first row to select and to
  // read out.
  if (statistics.completed_questions.empty()) {
    completed_->addItem(QStringLiteral(u"まだありません"));
  }
  completed_->setCurrentRow(0);

  tabs_->setObjectName(QStringLiteral("statisticsTabs"));
  tabs_->addTab(Page(figures_), QStringLiteral(u"概要"));
  tabs_->addTab(charts, QStringLiteral(u"グラフ"));
  tabs_->addTab(Page(top_, reviewButton(top_)), QStringLiteral(u"上位10回"));
  tabs_->addTab(Page(every_, reviewButton(every_)), QStringLiteral(u"すべての回"));
  tabs_->addTab(Page(completed_), QStringLiteral(u"全解答を見つけた問題"));

  status_->setObjectName(QStringLiteral("exportStatus"));
  status_->setWordWrap(true);
  export_->setObjectName(QStringLiteral("exportButton"));
  connect(export_, &QPushButton::clicked, this, &StatisticsWindow::Export);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The action role neither accepts nor rejects, so exporting leaves the window open to show the
  // result in status_.
  buttons->addButton(export_, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(status_);
  layout->addWidget(buttons);
  // Last, once the charts have their axes and bars to colour.
  FollowPalette(*attacksChart_->chart(), palette());
  FollowPalette(*solveTimeChart_->chart(), palette());
  resize(560, 600);
}

// Returns null when the table has no current cell, as when it is empty. The id comes from that
// cell, and the heading reuses the row's displayed texts, such as "2026-12-20 18:00 のタイムアタック 正解
// 12問".
ReviewWindow* StatisticsWindow::ReviewAttack(QTableWidget* table) {
  const QTableWidgetItem* cell = table->currentItem();
  if (!cell) return nullptr;
  const records::AttackId id{cell->data(kAttackIdRole).toLongLong()};
  const int row = cell->row();
  const QString heading = QStringLiteral(u"%1 のタイムアタック 正解 %2")
                              .arg(table->item(row, table->columnCount() - 1)->text(),
                                   table->item(row, table->columnCount() - 2)->text());
  ReviewWindow* review = OpenReview(heading, store_.Review(id), this);
  // Passes the signal on unchanged, so whoever opened this window need not know of the review
  // windows.
  connect(review, &ReviewWindow::replayRequested, this, &StatisticsWindow::replayRequested);
  return review;
}

// Returns at once: open() does not wait, and the chosen name reaches ExportTo through
// fileSelected. A cancelled dialog sends no such signal, so nothing is written and the status
// stays as it was.
void StatisticsWindow::Export() {
  auto* dialog = new QFileDialog(this, QStringLiteral(u"CSVに書き出す"),
                                 QDir::home().filePath(QStringLiteral("zunoria-records.csv")),
                                 QStringLiteral(u"CSV (*.csv)"));
  dialog->setObjectName(QStringLiteral("exportDialog"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("csv"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QFileDialog::fileSelected, this, &StatisticsWindow::ExportTo);
  dialog->open();
}

// Needs no dialog, so it can be called directly with a file name. The outcome goes to the return
// value and to status_, whose text is repeated as its accessible description.
bool StatisticsWindow::ExportTo(const QString& file) {
  std::string error;
  const bool written = store_.ExportChecksCsv(std::filesystem::path(file.toStdString()), &error);
  status_->setText(written ? QStringLiteral(u"%1 に書き出しました。").arg(file)
                           : QStringLiteral(u"書き出せませんでした（%1）。").arg(Utf8(error)));
  status_->setAccessibleDescription(status_->text());
  return written;
}

void StatisticsWindow::changeEvent(QEvent* event) {
  // The desktop may switch between a light and a dark palette while the window is open.
  if (event->type() == QEvent::PaletteChange) {
    FollowPalette(*attacksChart_->chart(), palette());
    FollowPalette(*solveTimeChart_->chart(), palette());
  }
  // Every event still goes to the base class, palette changes included, so Qt's own handling is
  // kept.
  QDialog::changeEvent(event);
}

// The window reads the store while it is being constructed, so the moment of this call decides
// what counts as today.
StatisticsWindow* OpenStatistics(records::RecordsStore& store, QWidget* owner) {
  auto* window = new StatisticsWindow(store, records::Clock::now(), owner);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace zunoria
