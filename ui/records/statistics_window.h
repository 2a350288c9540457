// 成績: what the records hold, in figures, two charts, the best ten time attacks, every attack
// to review again, and the questions whose every answer the player has found; and the export
// of the whole history as CSV.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include <QDialog>
#include <QString>
#include <QStringList>

#include "records/availability.h"
#include "records/record_types.h"
// Whole, not declared ahead: its signals' ReviewWindow* is then registered as a QObject's pointer
// in every file that meets it, and a spy or a queued call can cast it back.
#include "ui/records/review_window.h"

class QFileDialog;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace zunoria {

class CsvExportJob;
class ReviewWindow;

namespace records {
class RecordsStore;
}

// The charts' text for a screen reader, also their accessible descriptions.
QString AttacksByDateSummary(const std::vector<records::AttackDay>& days);
QString SolveTimeSummary(const std::vector<records::SolveTimeByAnswers>& groups);

// A time as 成績 shows it, local: "2026-12-20 18:00".
QString LocalTimeText(records::TimePoint at);

class StatisticsWindow : public QDialog {
  Q_OBJECT

 public:
  // Asks the store once, now, for what it shows (now picks "today"), and says 読み込み中 until
  // the answer comes: then loaded(). Until then only figures() is there.
  StatisticsWindow(records::RecordsStore& store, records::TimePoint now, QWidget* owner);
  ~StatisticsWindow() override;

  bool loading() const { return loading_; }

  QTabWidget* tabs() const { return tabs_; }
  QListWidget* figures() const { return figures_; }
  // The charts (Qt Charts views).
  QWidget* attacksChart() const { return attacksChart_; }
  QWidget* solveTimeChart() const { return solveTimeChart_; }
  QTableWidget* topAttacks() const { return top_; }
  QTableWidget* everyAttack() const { return every_; }
  QListWidget* completed() const { return completed_; }
  QLabel* status() const { return status_; }
  QPushButton* exportButton() const { return export_; }

  // Asks for the review of the attack on table's current row (topAttacks() or everyAttack());
  // status() says 読み込み中 until it opens, with reviewOpened.
  void ReviewAttack(QTableWidget* table);
  // Asks for a file name, then exports.
  void Export();
  // Starts writing the history as CSV to file, off the window's thread, and says how it went in
  // status() when it ends (exportFinished). One export at a time: the button waits meanwhile.
  void ExportTo(const QString& file);
  // The export under way, if any.
  CsvExportJob* exportJob() const { return job_; }

 signals:
  void loaded();
  void reviewOpened(ReviewWindow* review);
  void exportFinished(bool written);
  // 「もう一度」 in a review opened from here.
  void replayRequested(const QStringList& digits);

 protected:
  // Enter on a row of either list opens its review and goes no further: the dialog would
  // otherwise give the same Enter to its default button, the export.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the window shows, read and worked out on the store's thread.
  struct Answer {
    records::Statistics statistics;
    std::vector<records::AttackSummary> attacks;
    records::Availability availability;
    std::optional<int> streak;  // today's five's; none when the records cannot be read
    QString attacksSummary;     // the charts' text
    QString solveTimeSummary;
    QStringList completed;  // the lines of 全解答を見つけた問題
  };
  // The answer goes in a page or so at a turn of the event loop, the window answering between:
  // the figures, then the charts, then the lists, then every attack a share at a time.
  void Show(Answer read);
  void ShowCharts();
  void ShowLists();
  void AddMoreAttacks(std::size_t from);
  std::optional<Answer> answer_;                 // what is still to show
  std::vector<records::AttackSummary> attacks_;  // still to add to everyAttack()

  records::RecordsStore& store_;
  bool loading_ = true;
  QTabWidget* const tabs_;
  QListWidget* const figures_;
  QWidget* attacksChart_ = nullptr;
  QWidget* solveTimeChart_ = nullptr;
  QTableWidget* top_ = nullptr;
  QTableWidget* every_ = nullptr;
  QListWidget* const completed_;
  QLabel* const status_;
  QPushButton* const export_;
  CsvExportJob* job_ = nullptr;
};

// Opens 成績, not modal, deleting itself when closed.
StatisticsWindow* OpenStatistics(records::RecordsStore& store, QWidget* owner);

}  // namespace zunoria
