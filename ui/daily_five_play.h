// Today's five played in the main window: the five questions in order, the time on each shown
// beside the answer box, each question and check recorded, and the result at the end.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QObject>
#include <QString>

#include "game/daily_round.h"
#include "records/record_types.h"

class QLabel;
class QTimer;

namespace zunoria {

namespace records {
class RecordsStore;
}

class DailyFivePlay : public QObject {
  Q_OBJECT

 public:
  // Milliseconds of a steady clock, for the times on the questions.
  using SteadyClock = std::function<std::int64_t()>;
  // The wall clock: the day it is, and when each record happened.
  using WallClock = std::function<records::TimePoint()>;

  // label: where the question's number and time show (the time attack's label, idle then).
  // store: where plays are recorded and the completed days read; none keeps nothing, and then
  // every play counts for the day.
  DailyFivePlay(QLabel& label, records::RecordsStore* store, QObject* parent,
                SteadyClock steady = {}, WallClock wall = {});

  bool Active() const { return round_.has_value(); }
  const DailyRound* Round() const { return round_ ? &*round_ : nullptr; }

  // Starts the five of today, as practice when the day is already completed; the first
  // question's digits.
  std::string Begin();
  // The question on screen was checked with this answer and verdict.
  void Checked(const std::string& answer, const std::string& verdict, bool correct,
               const std::string& answerClass);
  // 次>: the next question's digits; none when the five are over, the result then given by
  // finished.
  std::optional<std::string> Advance();
  // Something else took the main window (the time attack, a question of the player's own):
  // the play ends unfinished, with no result.
  void Abandon();

  // The result of the play as it stands.
  QString ResultText() const;

 signals:
  // The five are over; text is the result to show.
  void finished(const QString& text);

 private:
  void Deal();
  void ShowTime();
  void Finish();

  QLabel& label_;
  records::RecordsStore* const store_;
  QTimer* const tick_;
  SteadyClock steady_;
  WallClock wall_;
  std::optional<DailyRound> round_;
  records::QuestionHandle question_;
  int streak_ = 0;
};

}  // namespace zunoria
