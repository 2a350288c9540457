// 成績: what the records hold, in figures, two charts, the best ten time attacks, every attack
// to review again, and the questions whose every answer the player has found; and the export
// of the whole history as CSV.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "records/record_types.h"

class QFileDialog;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace zunoria {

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
  // Reads the store once, now: now picks "today".
  StatisticsWindow(records::RecordsStore& store, records::TimePoint now, QWidget* owner);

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

  // Opens the review of the attack on table's current row (topAttacks() or everyAttack()).
  ReviewWindow* ReviewAttack(QTableWidget* table);
  // Asks for a file name, then exports.
  void Export();
  // Writes the history as CSV to file and says how it went in status(); false when it failed.
  bool ExportTo(const QString& file);

 signals:
  // 「もう一度」 in a review opened from here.
  void replayRequested(const QStringList& digits);

 private:
  records::RecordsStore& store_;
  QTabWidget* const tabs_;
  QListWidget* const figures_;
  QWidget* attacksChart_ = nullptr;
  QWidget* solveTimeChart_ = nullptr;
  QTableWidget* top_ = nullptr;
  QTableWidget* every_ = nullptr;
  QListWidget* const completed_;
  QLabel* const status_;
  QPushButton* const export_;
};

// Opens 成績, not modal, deleting itself when closed.
StatisticsWindow* OpenStatistics(records::RecordsStore& store, QWidget* owner);

}  // namespace zunoria
