// The main window's play besides what it shows: the records told of each question, check and
// attack the model reports, the hints and found answers on the question on screen, and the ways
// of playing the menu starts.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include <QObject>
#include <QString>

#include "game/found_answers.h"
#include "game/hint.h"

class QLabel;
class QWidget;

namespace zunoria {

class BestCount;
class GameRecords;
class MenuWindow;
class PlayModel;
class PlayModes;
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
  // busyWait: how long a write waits for another copy of the game to let go of the file.
  void KeepRecords(std::filesystem::path file, std::chrono::milliseconds busyWait);

  PlayModes& Modes() const { return *modes_; }
  GameRecords* Records() const { return records_; }

 signals:
  // A question is waiting: the window should deal it now, as 次> does.
  void dealRequested();

 private:
  QWidget& window_;
  PlayModel& model_;
  BestCount& best_;
  GameRecords* records_ = nullptr;
  PlayModes* const modes_;
  FoundAnswers found_;  // the answers the player has found this run
  HintClimb hints_;     // where the hint ladder stands on the question on screen
};

}  // namespace zunoria
