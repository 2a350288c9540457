// The ways of playing besides the time attack, for the main window: what normal play deals
// (出題, kept across runs), today's five, a question of the player's own, and 遊び方. The
// window asks here for each question it deals and reports each check.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <QObject>
#include <QPointer>

#include "game/level_deal.h"
#include "game/puzzle_state.h"
#include "game/question.h"
#include "ui/play/daily_five_play.h"

class QLabel;
class QMessageBox;
class QWidget;

namespace zunoria {

class MenuWindow;

class PlayModes : public QObject {
  Q_OBJECT

 public:
  // window: the main window the dialogs open in front of; label: where today's five shows its
  // progress (the time attack's label, idle meanwhile); settingsFile: where 出題 is kept.
  PlayModes(QWidget& window, QLabel& label, MenuWindow& menu, std::filesystem::path settingsFile,
            DailyFivePlay::StoreSource store = {});

  struct Dealt {
    std::string digits;
    std::string_view mode;  // how the records name the way it was dealt
    std::string day;        // the day today's five count it for; empty for any other
  };
  // Deals the question the window shows next, into state: the next of today's five, the
  // player's own question just chosen, or one from 出題's choice. A time attack deals from
  // every question.
  Dealt Deal(PuzzleState& state, QuestionDealer& dealer, bool attackRunning);
  // The question on screen was checked.
  void Checked(bool correct);

  // The time attack takes the window: today's five ends, and neither it nor a question of
  // one's own can start until the attack is over.
  void AttackStarting();
  void AttackEnded();

  void StartDailyFive();
  void OpenOwnQuestion();
  // A question chosen from 問題一覧, four digits such as "1234": dealt next, as free play with
  // its records under a mode of its own; today's five or a replay under way ends.
  void PlayChosen(const QString& digits);
  void OpenHelp();
  // Whether the missed questions of an attack are being played again, which a question of the
  // player's own would end.
  void SetReplaying(bool replaying) { replaying_ = replaying; }
  // Today's five's last result of the day, opened again; nothing after midnight.
  void OpenDailyResult();

  const DealChoice& Choice() const { return choice_; }
  const std::filesystem::path& SettingsFile() const { return settingsFile_; }
  // Whether the question on screen came from the dealer, not from today's five or the player.
  bool FromDealer() const { return fromDealer_; }
  DailyFivePlay& Daily() { return *daily_; }

 signals:
  // A question is waiting: the window should deal it now, as 次> does.
  void dealRequested();

 private:
  void ChoiceChanged(const DealChoice& choice);
  void ShowResult(const QString& text);
  QMessageBox* OpenResult(const QString& text);

  QWidget& window_;
  MenuWindow& menu_;
  std::filesystem::path settingsFile_;
  DealChoice choice_;
  DailyFivePlay* const daily_;
  bool dailyStarting_ = false;
  bool replaying_ = false;
  std::optional<std::string> own_;     // the player's question, until dealt
  std::optional<std::string> chosen_;  // the one chosen from 問題一覧, until dealt
  bool fromDealer_ = true;
};

}  // namespace zunoria
