#include "ui/records/statistics_window.h"

#include <algorithm>
#include <chrono>

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "game/difficulty.h"
#include "game/question.h"
#include "records/availability.h"
#include "records/records_store.h"
#include "ui/charts/charts_loader.h"
#include "ui/charts/statistics_charts.h"
#include "ui/look/display_look.h"
#include "ui/look/game_texts.h"
#include "ui/records/csv_export_job.h"
#include "ui/records/daily_five_record.h"
#include "ui/records/review_window.h"
#include "ui/records/store_answer.h"

namespace zunoria {
namespace {

QString Loading() { return QCoreApplication::translate("zunoria::StatisticsWindow", "読み込み中"); }
constexpr int kAttackIdRole = Qt::UserRole;
// Rows of every attack added in one turn of the window's event loop: a few milliseconds' work.
constexpr std::size_t kAttackRowsAtOnce = 500;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QString SecondsText(double seconds) {
  return QCoreApplication::translate("zunoria::StatisticsWindow", "%1秒").arg(seconds, 0, 'f', 1);
}

QString AttackText(const records::AttackSummary& attack) {
  return QCoreApplication::translate("zunoria::StatisticsWindow", "%1問（%2）")
      .arg(attack.count)
      .arg(LocalTimeText(attack.started));
}

QString DigitSetLevel(const std::string& digits) {
  PuzzleState state;
  PoseQuestion(state, digits);
  return ShownLevel(QuestionLevel(state));
}

QStringList Figures(const records::Statistics& s, const records::Availability& availability,
                    const std::optional<int>& dailyStreak) {
  QStringList lines;
  if (!availability.available()) lines << RecordsProblemText(availability);
  if (!availability.set_aside.empty()) {
    lines << QCoreApplication::translate(
                 "zunoria::StatisticsWindow",
                 "壊れていた記録ファイルを %1 として残し、新しく記録しています。")
                 .arg(QString::fromStdString(availability.set_aside.filename().string()));
  }
  if (s.skipped_rows > 0) {
    const int skipped = static_cast<int>(s.skipped_rows);
    lines << QCoreApplication::translate("zunoria::StatisticsWindow",
                                         "読めない記録 %n 件を飛ばしました", nullptr, skipped);
  }
  lines << QCoreApplication::translate("zunoria::StatisticsWindow", "解いた問題: %1問（出題 %2問）")
               .arg(s.questions_solved)
               .arg(s.questions_dealt);
  if (s.mean_solve_seconds && s.median_solve_seconds) {
    lines << QCoreApplication::translate("zunoria::StatisticsWindow",
                                         "解く時間: 平均 %1、中央値 %2")
                 .arg(SecondsText(*s.mean_solve_seconds), SecondsText(*s.median_solve_seconds));
  } else {
    lines << QCoreApplication::translate("zunoria::StatisticsWindow",
                                         "解く時間: まだ解いた問題がありません");
  }
  lines << QCoreApplication::translate("zunoria::StatisticsWindow", "ヒント: %1回、解答例: %2回")
               .arg(s.hint_steps)
               .arg(s.example_openings);
  lines << QCoreApplication::translate("zunoria::StatisticsWindow", "タイムアタック: %1回")
               .arg(s.attacks_finished);
  lines << (s.best_attack ? QCoreApplication::translate("zunoria::StatisticsWindow", "最高記録: ") +
                                AttackText(*s.best_attack)
                          : QCoreApplication::translate("zunoria::StatisticsWindow",
                                                        "最高記録: まだありません"));
  lines << (s.today_attack
                ? QCoreApplication::translate("zunoria::StatisticsWindow", "今日の最高: ") +
                      AttackText(*s.today_attack)
                : QCoreApplication::translate(
                      "zunoria::StatisticsWindow",
                      "今日の最高: 今日はまだタイムアタックをしていません"));
  if (dailyStreak)
    lines << QCoreApplication::translate("zunoria::StatisticsWindow", "今日の5問: %n日連続",
                                         nullptr, *dailyStreak);
  return lines;
}

// Rows [from, to) of the attacks, at the end of table.
void AddAttackRows(QTableWidget& table, const std::vector<records::AttackSummary>& attacks,
                   std::size_t from, std::size_t to, bool ranked) {
  table.setRowCount(static_cast<int>(to));
  for (std::size_t k = from; k < to; ++k) {
    const int r = static_cast<int>(k);
    const records::AttackSummary& attack = attacks[k];
    QStringList cells;
    if (ranked)
      cells << QCoreApplication::translate("zunoria::StatisticsWindow", "%1位").arg(r + 1);
    cells << QCoreApplication::translate("zunoria::StatisticsWindow", "%1問").arg(attack.count)
          << LocalTimeText(attack.started);
    for (int c = 0; c < cells.size(); ++c) {
      auto* cell = new QTableWidgetItem(cells[c]);
      cell->setData(kAttackIdRole, QVariant::fromValue<qlonglong>(attack.id.value));
      cell->setData(Qt::AccessibleTextRole, c == 0 ? cells.join(u' ') : cells[c]);
      table.setItem(r, c, cell);
    }
  }
}

// With the first `first` rows of the attacks; the columns fit those.
QTableWidget* AttackTable(QWidget* parent, const char* name, const QString& accessibleName,
                          const std::vector<records::AttackSummary>& attacks, bool ranked,
                          std::size_t first) {
  auto* table = new QTableWidget(0, ranked ? 3 : 2, parent);
  table->setObjectName(QLatin1StringView(name));
  table->setAccessibleName(accessibleName);
  QStringList headers;
  if (ranked) headers << QCoreApplication::translate("zunoria::StatisticsWindow", "順位");
  headers << QCoreApplication::translate("zunoria::StatisticsWindow", "正解数")
          << QCoreApplication::translate("zunoria::StatisticsWindow", "日時");
  table->setHorizontalHeaderLabels(headers);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setTabKeyNavigation(false);
  table->verticalHeader()->setVisible(false);
  AddAttackRows(*table, attacks, 0, std::min(first, attacks.size()), ranked);
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(true);
  if (!attacks.empty()) table->setCurrentCell(0, 0);
  return table;
}

QWidget* Page(QWidget* content, QWidget* below = nullptr) {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(content);
  if (below) layout->addWidget(below, 0, Qt::AlignRight);
  return page;
}

// In place of a chart, its text summary (set later as its description), named as the chart.
QLabel* ChartText(const char* name, const QString& title) {
  auto* text = new QLabel();
  text->setObjectName(QLatin1StringView(name));
  text->setAccessibleName(title);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  text->setFocusPolicy(Qt::StrongFocus);
  return text;
}

// A page with nothing in it yet says so in words, in place of an empty grid or list.
QWidget* PageOrNothingYet(QWidget* content, QWidget* below, bool empty, const QString& nothing) {
  if (!empty) return Page(content, below);
  auto* said = new QLabel(nothing);
  said->setObjectName(QStringLiteral("nothingYet"));
  said->setWordWrap(true);
  said->setAlignment(Qt::AlignCenter);
  // Reached by Tab like the grid it stands for, so a screen reader hears it.
  said->setFocusPolicy(Qt::StrongFocus);
  said->setAccessibleName(nothing);
  QWidget* page = Page(said);
  content->setParent(page);
  content->hide();
  if (below) {
    below->setParent(page);
    below->hide();
  }
  return page;
}

}  // namespace

QString LocalTimeText(records::TimePoint at) {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
  return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString AttacksByDateSummary(const std::vector<records::AttackDay>& days) {
  if (days.empty())
    return QCoreApplication::translate("zunoria::StatisticsWindow",
                                       "まだタイムアタックの記録はありません。");
  QStringList parts;
  for (const records::AttackDay& day : days) {
    parts << QCoreApplication::translate("zunoria::StatisticsWindow",
                                         "%1 最高 %2問 平均 %3問（%n回）", nullptr, day.attacks)
                 .arg(Utf8(day.date))
                 .arg(day.best)
                 .arg(QString::number(day.mean, 'f', 1));
  }
  return QCoreApplication::translate("zunoria::StatisticsWindow", "日付ごとのタイムアタック: %1。")
      .arg(parts.join(QCoreApplication::translate("zunoria::StatisticsWindow", "、")));
}

QString SolveTimeSummary(const std::vector<records::SolveTimeByAnswers>& groups) {
  if (groups.empty())
    return QCoreApplication::translate("zunoria::StatisticsWindow", "まだ解いた問題がありません。");
  QStringList parts;
  for (const records::SolveTimeByAnswers& group : groups) {
    parts << QCoreApplication::translate("zunoria::StatisticsWindow",
                                         "%n通りの問題 平均 %1 中央値 %2（%3問）", nullptr,
                                         group.answer_count)
                 .arg(SecondsText(group.mean_seconds), SecondsText(group.median_seconds))
                 .arg(group.solved);
  }
  return QCoreApplication::translate("zunoria::StatisticsWindow", "解答の数ごとの解く時間: %1。")
      .arg(parts.join(QCoreApplication::translate("zunoria::StatisticsWindow", "、")));
}

StatisticsWindow::StatisticsWindow(records::RecordsStore& store, records::TimePoint now,
                                   QWidget* owner)
    : QDialog(owner),
      store_(store),
      tabs_(new QTabWidget(this)),
      figures_(new QListWidget()),
      completed_(new QListWidget()),
      status_(new QLabel(this)),
      export_(new QPushButton(
          QCoreApplication::translate("zunoria::StatisticsWindow", "CSVに書き出す..."), this)) {
  setObjectName(QStringLiteral("frmStatistics"));
  setWindowTitle(QCoreApplication::translate("zunoria::StatisticsWindow", "成績"));

  figures_->setObjectName(QStringLiteral("figures"));
  figures_->setAccessibleName(
      QCoreApplication::translate("zunoria::StatisticsWindow", "成績の数字"));
  // The figures are read, not chosen: the keys move through them with nothing drawn selected.
  figures_->setSelectionMode(QAbstractItemView::NoSelection);
  figures_->addItem(Loading());
  figures_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  tabs_->setObjectName(QStringLiteral("statisticsTabs"));
  // Every page's name in sight: the window is never narrower than its tabs.
  tabs_->setUsesScrollButtons(false);
  tabs_->addTab(Page(figures_), QCoreApplication::translate("zunoria::StatisticsWindow", "概要"));

  status_->setObjectName(QStringLiteral("exportStatus"));
  status_->setWordWrap(true);
  export_->setObjectName(QStringLiteral("exportButton"));
  connect(export_, &QPushButton::clicked, this, &StatisticsWindow::Export);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->addButton(export_, QDialogButtonBox::ActionRole);
  // Enter where no control takes it closes the window; the export's button takes it only when
  // the player has moved to it, so a file dialog is only ever asked for.
  export_->setAutoDefault(true);
  buttons->button(QDialogButtonBox::Close)->setDefault(true);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(status_);
  layout->addWidget(buttons);
  resize(LookSize({560, 600}));

  // Read on the store's thread: a long history, or another copy holding the file, keeps the
  // window saying 読み込み中 a little longer, never frozen.
  AskStore(
      store, *this,
      [now, charts = LoadStatisticsChartsAhead()](records::StoreReader& reader) {
        Answer read;
        read.statistics = reader.ReadStatistics(now);
        read.attacks = reader.Attacks();
        read.availability = reader.availability();
        // Years of play make each of these tens of milliseconds, and so does reading the charts'
        // library from disk: none of it is the window's to wait for.
        // A streak of records that cannot be read would be 0: none is shown.
        if (read.availability.readable()) {
          read.streak =
              DailyFiveStreak(reader.SolvedByDay(records::mode::kDailyFive), LocalDay(now));
        }
        read.attacksSummary = AttacksByDateSummary(read.statistics.attacks_by_date);
        read.solveTimeSummary = SolveTimeSummary(read.statistics.solve_time_by_answers);
        // Each with its level, which the solver works out: well under a millisecond for one
        // question, tens of milliseconds for every question there is.
        for (const records::CompletedQuestion& question : read.statistics.completed_questions) {
          read.completed << QCoreApplication::translate("zunoria::StatisticsWindow", "%1 %2 %n通り",
                                                        nullptr, question.answer_count)
                                .arg(Utf8(question.digit_set), DigitSetLevel(question.digit_set));
        }
        if (charts) charts();
        return read;
      },
      [this](Answer read) { Show(std::move(read)); });
}

StatisticsWindow::~StatisticsWindow() {
  // The list of completed questions finds its page only when the records' answer comes; a
  // window closed before that still owns it.
  if (!completed_->parent()) delete completed_;
}

void StatisticsWindow::Show(Answer read) {
  figures_->clear();
  figures_->addItems(Figures(read.statistics, read.availability, read.streak));
  figures_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  answer_ = std::move(read);
  QTimer::singleShot(0, this, &StatisticsWindow::ShowCharts);
}

void StatisticsWindow::ShowCharts() {
  const records::Statistics& statistics = answer_->statistics;
  auto* charts = new QWidget();
  auto* chartsLayout = new QVBoxLayout(charts);
  QString missing;
  if (StatisticsCharts* module = StatisticsChartsModule(&missing)) {
    attacksChart_ = module->AttacksByDateChart(statistics.attacks_by_date, nullptr);
    solveTimeChart_ = module->SolveTimeChart(statistics.solve_time_by_answers, nullptr);
  } else {
    // The game plays on without its charts module; the page says why and gives the figures.
    auto* why = new QLabel(QCoreApplication::translate(
                               "zunoria::StatisticsWindow",
                               "グラフを表示できません（グラフの部品を読み込めませんでした: %1）。")
                               .arg(missing));
    why->setObjectName(QStringLiteral("chartsMissing"));
    why->setWordWrap(true);
    chartsLayout->addWidget(why);
    attacksChart_ = ChartText(
        "attacksChart",
        QCoreApplication::translate("zunoria::StatisticsWindow", "日付ごとのタイムアタック"));
    solveTimeChart_ = ChartText(
        "solveTimeChart",
        QCoreApplication::translate("zunoria::StatisticsWindow", "解答の数ごとの解く時間"));
  }
  attacksChart_->setAccessibleDescription(answer_->attacksSummary);
  solveTimeChart_->setAccessibleDescription(answer_->solveTimeSummary);
  if (auto* text = qobject_cast<QLabel*>(attacksChart_))
    text->setText(text->accessibleDescription());
  if (auto* text = qobject_cast<QLabel*>(solveTimeChart_)) {
    text->setText(text->accessibleDescription());
  }
  chartsLayout->addWidget(attacksChart_);
  chartsLayout->addWidget(solveTimeChart_);
  // Each chart keeps the room its labels need; a screen too small for both at a large display
  // size scrolls them rather than the window running off the screen.
  auto* chartsPage = new QScrollArea();
  chartsPage->setObjectName(QStringLiteral("chartsPage"));
  chartsPage->setWidgetResizable(true);
  chartsPage->setFrameShape(QFrame::NoFrame);
  // The charts themselves take the focus, for a screen reader to read their summaries.
  chartsPage->setFocusPolicy(Qt::NoFocus);
  chartsPage->setWidget(charts);
  tabs_->addTab(chartsPage, QCoreApplication::translate("zunoria::StatisticsWindow", "グラフ"));
  QTimer::singleShot(0, this, &StatisticsWindow::ShowLists);
}

void StatisticsWindow::ShowLists() {
  const records::Statistics& statistics = answer_->statistics;
  const std::vector<records::AttackSummary>& attacks = answer_->attacks;
  top_ = AttackTable(nullptr, "topAttacks",
                     QCoreApplication::translate("zunoria::StatisticsWindow", "上位10回"),
                     statistics.top_attacks, true, statistics.top_attacks.size());
  every_ = AttackTable(nullptr, "everyAttack",
                       QCoreApplication::translate("zunoria::StatisticsWindow", "すべての回"),
                       attacks, false, kAttackRowsAtOnce);
  auto reviewButton = [this](QTableWidget* table) {
    auto* button =
        new QPushButton(QCoreApplication::translate("zunoria::StatisticsWindow", "振り返り"));
    button->setEnabled(table->rowCount() > 0);
    // Enter on a row opens its review by itself; the button takes Enter only while it has the
    // focus, so one Enter never opens two.
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, [this, table] { ReviewAttack(table); });
    connect(table, &QTableWidget::itemActivated, this, [this, table] { ReviewAttack(table); });
    table->installEventFilter(this);
    return button;
  };

  completed_->setObjectName(QStringLiteral("completed"));
  completed_->setAccessibleName(
      QCoreApplication::translate("zunoria::StatisticsWindow", "解答をすべて見つけた問題"));
  completed_->addItems(answer_->completed);
  completed_->setCurrentRow(0);

  const QString noAttacks = QCoreApplication::translate("zunoria::StatisticsWindow",
                                                        "まだタイムアタックの記録はありません。");
  tabs_->addTab(PageOrNothingYet(top_, reviewButton(top_), attacks.empty(), noAttacks),
                QCoreApplication::translate("zunoria::StatisticsWindow", "上位10回"));
  tabs_->addTab(PageOrNothingYet(every_, reviewButton(every_), attacks.empty(), noAttacks),
                QCoreApplication::translate("zunoria::StatisticsWindow", "すべての回"));
  tabs_->addTab(
      PageOrNothingYet(completed_, nullptr, statistics.completed_questions.empty(),
                       QCoreApplication::translate("zunoria::StatisticsWindow",
                                                   "解答をすべて見つけた問題はまだありません。")),
      QCoreApplication::translate("zunoria::StatisticsWindow", "全解答を見つけた問題"));

  // Every page's name stays in sight unless the screen is too narrow for them all.
  if (const QScreen* room = screen()) {
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 4;
    if (tabs_->tabBar()->sizeHint().width() + frame > room->availableGeometry().width())
      tabs_->setUsesScrollButtons(true);
  }

  // A long history's every attack goes in a share at a time, the window answering between.
  attacks_ = std::move(answer_->attacks);
  answer_.reset();
  QTimer::singleShot(0, this,
                     [this] { AddMoreAttacks(std::min(kAttackRowsAtOnce, attacks_.size())); });
}

void StatisticsWindow::AddMoreAttacks(std::size_t from) {
  if (from < attacks_.size()) {
    const std::size_t to = std::min(from + kAttackRowsAtOnce, attacks_.size());
    AddAttackRows(*every_, attacks_, from, to, false);
    QTimer::singleShot(0, this, [this, to] { AddMoreAttacks(to); });
    return;
  }
  attacks_.clear();
  attacks_.shrink_to_fit();
  loading_ = false;
  emit loaded();
}

bool StatisticsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == top_ || watched == every_)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* table = static_cast<QTableWidget*>(watched);
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && table->currentItem()) {
      ReviewAttack(table);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void StatisticsWindow::ReviewAttack(QTableWidget* table) {
  const QTableWidgetItem* cell = table->currentItem();
  if (!cell) return;
  const records::AttackId id{cell->data(kAttackIdRole).toLongLong()};
  const int row = cell->row();
  const QString heading =
      QCoreApplication::translate("zunoria::StatisticsWindow", "%1 のタイムアタック 正解 %2")
          .arg(table->item(row, table->columnCount() - 1)->text(),
               table->item(row, table->columnCount() - 2)->text());
  status_->setText(Loading());
  status_->setAccessibleDescription(status_->text());
  AskStore(
      store_, *this, [id](records::StoreReader& reader) { return reader.Review(id); },
      [this, heading](const std::vector<records::ReviewItem>& items) {
        if (status_->text() == Loading()) {
          status_->clear();
          status_->setAccessibleDescription(QString());
        }
        ReviewWindow* review = OpenReview(heading, items, this);
        connect(review, &ReviewWindow::replayRequested, this, &StatisticsWindow::replayRequested);
        emit reviewOpened(review);
      });
}

void StatisticsWindow::Export() {
  auto* dialog = new QFileDialog(
      this, QCoreApplication::translate("zunoria::StatisticsWindow", "CSVに書き出す"),
      QDir::home().filePath(QStringLiteral("zunoria-records.csv")), QStringLiteral(u"CSV (*.csv)"));
  dialog->setObjectName(QStringLiteral("exportDialog"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("csv"));
  // Qt's own size for its dialog leaves the folder's path and the list's columns cut short once
  // the face is larger than its own.
  dialog->resize(LookSize({640, 440}));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QFileDialog::fileSelected, this, &StatisticsWindow::ExportTo);
  dialog->open();
}

void StatisticsWindow::ExportTo(const QString& file) {
  if (job_) return;
  export_->setEnabled(false);
  status_->setText(
      QCoreApplication::translate("zunoria::StatisticsWindow", "%1 に書き出しています...")
          .arg(file));
  status_->setAccessibleDescription(status_->text());
  job_ = new CsvExportJob(store_, file, this);
  connect(job_, &CsvExportJob::finished, this, [this](const QString& message, bool written) {
    status_->setText(message);
    status_->setAccessibleDescription(message);
    export_->setEnabled(true);
    job_->deleteLater();
    job_ = nullptr;
    emit exportFinished(written);
  });
}

StatisticsWindow* OpenStatistics(records::RecordsStore& store, QWidget* owner) {
  auto* window = new StatisticsWindow(store, records::Clock::now(), owner);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace zunoria
