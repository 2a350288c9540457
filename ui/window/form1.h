// Form1: the game's main window. It shows what the game model tells (the question, the verdicts,
// the countdown), takes the answer and carries the keypad and the time attack's clock, and
// forwards the player's acts to the model.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include <QWidget>

#include <string_view>

#include "game/answer_check.h"
#include "game/puzzle_state.h"
#include "game/question.h"
#include "game/time_attack.h"
#include "game/way_of_playing.h"
#include "settings/settings_record.h"
#include "ui/look/twips_layout.h"
#include "ui/window/save_waits.h"

class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QTimer;

namespace zunoria {

class BestCount;
class DisplaySizer;
class GameRecords;
class KeyButton;
class Keypad;
class GameSpeech;
class MenuWindow;
class PlayModel;
class PlayModes;
class PlaySession;
class SaveLater;
class TimeAttackView;
class WindowPlacement;

class Form1 : public QWidget {
  Q_OBJECT

 public:
  // settingsFile: where the window position and the best count are read and written.
  // dealer: where the questions come from; the game's own deal follows the clock.
  explicit Form1(std::filesystem::path settingsFile, QuestionDealer dealer = QuestionDealer(),
                 QWidget* parent = nullptr);
  ~Form1() override;

  QLabel* const Label1;         // instruction line and verdicts
  QLineEdit* const Text1;       // the question's four digits
  QLabel* const Label2;         // caption of the answer box
  QLabel* const Label3;         // the time attack's countdown and count
  QLineEdit* const Text2;       // the answer
  QPushButton* const Command1;  // Check
  QPushButton* const Command2;  // Next
  QTimer* const Timer1;         // the time attack's one-second clock

  // Key 0 to 19 of the keypad, each a button named Picture1 whose Index is its key number.
  KeyButton* Picture1(int index) const;

  PuzzleState& State();
  const PuzzleState& State() const;

  // frmMenu, made with this window and hidden all its life.
  MenuWindow& Menu() const { return *menu_; }
  // The game model: the state, the way of playing and what happens in it.
  PlayModel& Model() const { return *model_; }
  // The ways of playing as the menu starts them, and what 出題 deals.
  PlayModes& Modes() const;

  void Check();
  void Next();
  void KeypadAction(int key);
  void StartTimeAttack();
  void TimeAttackTick();

  // From now on keeps the game's records in file (made when missing; an empty path keeps
  // nothing), the question on screen first. The store opens on a thread of its own.
  void KeepRecords(std::filesystem::path file);
  // The same with a write's wait for another copy of the game other than the game's own, for a
  // test that would otherwise sit it out.
  void KeepRecords(std::filesystem::path file, std::chrono::milliseconds busyWait);
  // Null until KeepRecords; the store opens now if it was waiting (PlaySession::KeepRecords).
  GameRecords* Records();
  // Stores the window's position and the best count, as the closing step does first; a best
  // count another copy of the game stored meanwhile is kept, and remembered from then on. While
  // another copy holds the file, the values are kept and saved again a little later.
  void WriteSettings();

  // The closing step's save: no saves later, the window off the screen, then the position and
  // the best count stored with a longer wait for another copy of the game, or one line on
  // standard error that they were not.
  void WriteClosingSettings();
  // The waits of every save from now on; the game keeps the defaults.
  void SetSaveWaits(const SaveWaits& waits);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Open();
  // The position and the best count stored now; false when another copy kept the save out.
  bool SaveNow(std::chrono::milliseconds patience);
  void ShowQuestion(const Dealt& dealt);
  void ShowVerdict(std::string_view answer, const CheckOutcome& outcome);
  void Apply(const TimeAttackStep& step);
  // 次>'s tooltip: whether it would leave today's five's question unsolved.
  void ShowNextNote();
  // The window, its controls, fonts, keys and menu at scale.
  void ApplyScale(TwipScale scale);

  Keypad* const keypad_;
  SaveLater* const saveLater_;
  SaveWaits waits_;
  std::filesystem::path settingsFile_;
  PlayModel* const model_;  // the state and the way of playing
  const std::unique_ptr<MenuWindow> menu_;
  WindowPlacement* const placement_;
  BestCount* const best_;
  TimeAttackView* const view_;
  GameSpeech* const speech_;    // what a screen reader is told besides the controls' own
  PlaySession* const session_;  // where the questions come from, the hints, the records
  TwipsLayout layout_;          // the controls' places in twips and their fonts
  DisplaySizer* const sizer_;   // 表示の大きさ
};

}  // namespace zunoria
