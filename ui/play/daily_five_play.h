// Today's five played in the main window: the five questions in order, the time on each shown
// beside the answer box, and the result at the end. The window records the questions and checks
// as it does every other, under Mode().
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

  // The store the completed days are read from, when the game keeps records; without one every
  // play counts for the day and no streak is known.
  using StoreSource = std::function<records::RecordsStore*()>;

  // label: where the question's number and time show (the time attack's label, idle then).
  DailyFivePlay(QLabel& label, StoreSource store, QObject* parent, SteadyClock steady = {},
                WallClock wall = {});

  bool Active() const { return round_.has_value(); }
  const DailyRound* Round() const { return round_ ? &*round_ : nullptr; }

  // Finds out, without waiting for the store, whether today's five is already completed: says
  // 「読み込み中」 in the label meanwhile, then calls ready on this object's thread. Without a
  // store ready is called at once. A later Prepare or Abandon drops an earlier one's ready.
  void Prepare(std::function<void()> ready);
  // Starts the five of today, as practice when Prepare found the day already completed; the
  // first question's digits.
  std::string Begin();
  // How the play's questions are recorded: for the day's result, or as practice.
  std::string_view Mode() const;
  // The local day the play's questions count for, the one it started on ("2026-12-20"); empty
  // outside a play.
  std::string Day() const;
  // The question on screen was checked; a correct answer stops its time.
  void Checked(bool correct);
  // 次>: the next question's digits; none when the five are over, the result then given by
  // finished.
  std::optional<std::string> Advance();
  // A hint (example false) or the example answer was shown on the question on screen; the
  // result tells of it.
  void HelpShown(bool example);
  // Whether 次> now would leave the question on screen unsolved.
  bool NextSkips() const { return round_ && !round_->CurrentSolved(); }
  // Which of the five is on screen and its level, "1/5 ★1"; empty outside a play.
  QString Position() const;
  // The number (1 to 5) of the question the last 次> left unsolved, while the next is on screen.
  std::optional<std::size_t> Skipped() const { return skipped_; }

  // Something else took the main window (the time attack, a question of the player's own):
  // the play ends unfinished, with no result.
  void Abandon();

  // The result of the play as it stands, without the streak, which Finish asks the store for.
  QString ResultText() const;
  // The result of the last play finished today, for the rest of the day; empty when none.
  QString TodaysResult() const;
  // The same result to share, short and without the questions' digits: the game's name, the
  // date, each question's level and seconds, the total and, once the store has told it, the
  // streak. Empty when there is none today.
  QString TodaysShare() const;

 signals:
  // The five are over; text is the result to show.
  void finished(const QString& text);
  // A play began, or ended (finished or abandoned) and left the label empty.
  void started();
  void stopped();

 private:
  void ShowTime();
  void Finish();
  QString ShareText() const;
  static QString StreakText(int streak);

  QLabel& label_;
  StoreSource store_;
  QTimer* const tick_;
  SteadyClock steady_;
  WallClock wall_;
  std::optional<DailyRound> round_;
  bool practice_ = false;        // what the last Prepare found
  std::uint64_t preparing_ = 0;  // the Prepare whose answer is awaited; earlier ones are dropped
  std::uint64_t answered_ = 0;   // equal to preparing_ once nothing is awaited
  std::array<int, kDailyCount> hints_{};      // hints shown on each question
  std::array<bool, kDailyCount> examples_{};  // whether its example answer was
  std::optional<std::size_t> skipped_;
  QString lastResult_;
  QString lastShare_;
  std::chrono::year_month_day lastDay_{};
};

}  // namespace zunoria
