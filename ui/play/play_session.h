// The main window's play besides what it shows: the records told of each question, check and
// attack the model reports, the hints and found answers on the question on screen, and the ways
// of playing the menu starts.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QString>

#include "game/found_answers.h"
#include "game/hint.h"
#include "game/puzzle_state.h"
#include "records/record_types.h"

class QLabel;
class QWidget;

namespace zunoria {

class BestCount;
class GameRecords;
class MenuWindow;
class PlayModel;
class PlayModes;
class QuestionMapWindow;
class TimeAttackView;

class PlaySession : public QObject {
  Q_OBJECT

 public:
  // window: the main window, the parent, that boxes open in front of; label: the time attack's,
  // lent by view to the other ways of playing for their progress; settingsFile: where 出題 is
  // kept; best: raised to the best recorded.
  PlaySession(QWidget& window, QLabel& label, TimeAttackView& view, MenuWindow& menu,
              std::filesystem::path settingsFile, PlayModel& model, BestCount& best);

  // What a screen reader hears ahead of the question's digits: the way of playing's progress,
  // or its end; empty otherwise.
  QString Lead() const;
  // What 次> would do beyond dealing the next question, for its tooltip; empty when nothing.
  QString NextNote() const;

  void ShowExampleAnswer();
  void ShowNextHint();
  void OpenStatistics();
  // Opens 問題一覧 afresh; one already open gives way to it, so its picture is current.
  QuestionMapWindow* OpenQuestionMap();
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
  PlayModel& model_;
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
  QPointer<QuestionMapWindow> map_;
};

}  // namespace zunoria
