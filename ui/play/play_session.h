// The main window's play besides the clock: where each question comes from (出題, today's five,
// the player's own, the missed questions played again), the hints and found answers on it, and
// what the records are told of it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "game/found_answers.h"
#include "game/hint.h"
#include "game/puzzle_state.h"
#include "game/question.h"
#include "records/record_types.h"

class QLabel;
class QWidget;

namespace zunoria {

class BestCount;
class GameRecords;
class MenuWindow;
class PlayModes;
class QuestionMapWindow;
class TimeAttackView;

class PlaySession : public QObject {
  Q_OBJECT

 public:
  // window: the main window, the parent, that boxes open in front of; label: the time attack's,
  // lent by view to today's five and to the missed questions played again for their progress;
  // settingsFile: where 出題 is kept; best: raised to the best recorded.
  PlaySession(QWidget& window, QLabel& label, TimeAttackView& view, MenuWindow& menu,
              std::filesystem::path settingsFile, PuzzleState& state, QuestionDealer& dealer,
              BestCount& best);

  // The digits of the question 次> deals: the next missed one while they are played again
  // outside an attack, else what the play modes deal.
  std::string Deal();
  // The answer on screen was checked; correct tells whether it made ten.
  void Checked(const std::string& answer, const std::string& verdict, bool correct);
  // The verdict is on screen and spoken.
  void CheckShown(bool correct);
  // What a screen reader hears ahead of the question's digits: today's five's progress, or the
  // replay's, or its end; empty otherwise.
  QString Lead() const;
  // What 次> would do beyond dealing the next question, for its tooltip; empty when nothing.
  QString NextNote() const;

  void AttackStarting();
  void AttackDealt();
  void AttackEnded();
  // After the attack's result is on screen and the best stored.
  void AttackRecorded();

  void ShowExampleAnswer();
  void ShowNextHint();
  void OpenStatistics();
  // Opens 問題一覧 afresh; one already open gives way to it, so its picture is current.
  QuestionMapWindow* OpenQuestionMap();
  // Plays these questions one after another, each dealt by 次>, outside the time attack.
  void Replay(const QStringList& digits);
  // From now on keeps the records in file. The store opens only once there is more to keep than
  // the question on screen, or something to read: at the first check, hint, 解答例, deal, time
  // attack, 成績, today's five or look at the best count in the menu, or at Records(); a game
  // started and left alone maps none of SQLite. The question on screen is kept then, with the
  // moment it was noted here. busyWait: how long a write waits for another copy of the game to
  // let go of the file.
  void KeepRecords(std::filesystem::path file, std::chrono::milliseconds busyWait);

  PlayModes& Modes() const { return *modes_; }
  // The records, their store opened now if it was waiting; null before KeepRecords.
  GameRecords* Records();

 signals:
  // A question is waiting: the window should deal it now, as 次> does.
  void dealRequested();

 private:
  QWidget& window_;
  QLabel& label_;
  PuzzleState& state_;
  QuestionDealer& dealer_;
  BestCount& best_;
  GameRecords* records_ = nullptr;
  // What KeepRecords was told while the store waits to open, and the question then on screen.
  struct WaitingRecords {
    std::filesystem::path file;
    std::chrono::milliseconds busyWait;
    PuzzleState question;
    records::TimePoint at;
    std::chrono::steady_clock::time_point steadyAt;
  };
  std::optional<WaitingRecords> waiting_;
  PlayModes* const modes_;
  FoundAnswers found_;  // the answers the player has found this run
  HintClimb hints_;     // where the hint ladder stands on the question on screen
  void ShowReplay();
  // The missed questions are no longer played again; notice: the label says so, with the count
  // solved, until the next question; otherwise it goes back to the attack at once.
  void EndReplay(bool notice);

  TimeAttackView& view_;
  QPointer<QuestionMapWindow> map_;
  QStringList replay_;           // the missed questions still to play again
  int replayCount_ = 0;          // how many the replay began with; 0 while none is played
  int replaySolved_ = 0;         // of them, solved
  bool replaySolvedOn_ = false;  // the one on screen solved already
  bool replayNotice_ = false;    // the replay's end on the label
};

}  // namespace zunoria
