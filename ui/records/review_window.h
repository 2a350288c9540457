// The review of one time attack: each question in the order dealt, the player's correct answer
// or 未解答, the seconds it took, and for a missed one the simplest answer. 「もう一度」 asks
// for the missed questions to be played again.
#pragma once

#include <vector>

#include <QDialog>
#include <QString>
#include <QStringList>

#include "records/record_types.h"

class QPushButton;
class QTableWidget;

namespace zunoria {

// One row as the review shows it.
struct ReviewRow {
  QString digits;    // "6481"
  QString level;     // "★3", or "答えなし"
  QString answer;    // the correct answer, or 未解答
  QString seconds;   // "9.0", or "—" when unknown
  QString simplest;  // for a missed question its simplest answer (or 答えなし); else empty
  bool missed = false;
};

std::vector<ReviewRow> ReviewRows(const std::vector<records::ReviewItem>& items);

// A line a screen reader reads for a row: "6481 ★3 (6-1)*8/4 9.0秒".
QString ReviewRowText(const ReviewRow& row);

class ReviewWindow : public QDialog {
  Q_OBJECT

 public:
  // heading: which attack this is, for instance "2026-12-20 18:00 のタイムアタック 正解 12".
  ReviewWindow(const QString& heading, const std::vector<records::ReviewItem>& items,
               QWidget* owner);

  QTableWidget* table() const { return table_; }
  QPushButton* againButton() const { return again_; }
  // The missed questions' digits, in the order dealt.
  const QStringList& missed() const { return missed_; }

 signals:
  void replayRequested(const QStringList& digits);

 private:
  QTableWidget* const table_;
  QPushButton* const again_;
  QStringList missed_;
};

// Opens a review that deletes itself when closed, not modal: the game goes on beside it.
ReviewWindow* OpenReview(const QString& heading, const std::vector<records::ReviewItem>& items,
                         QWidget* owner);

}  // namespace zunoria
