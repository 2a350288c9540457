// The ways of playing as the menu starts them: the time attack, today's five, a question of the
// player's own and the missed questions played again, each taking the window from the one before;
// what 出題 deals (kept across runs); 遊び方; and the menu items each way allows.
#pragma once

#include <filesystem>
#include <memory>

#include <QObject>
#include <QStringList>

#include "game/level_deal.h"
#include "game/way_of_playing.h"
#include "ui/play/daily_five_play.h"

class QLabel;
class QMessageBox;
class QWidget;

namespace zunoria {

class MenuWindow;
class PlayModel;
class TimeAttackView;

class PlayModes : public QObject {
  Q_OBJECT

 public:
  // window: the main window the dialogs open in front of; label: the time attack's, lent by view
  // to today's five and to the missed questions played again; settingsFile: where 出題 is kept.
  PlayModes(QWidget& window, QLabel& label, TimeAttackView& view, MenuWindow& menu,
            PlayModel& model, std::filesystem::path settingsFile,
            DailyFivePlay::StoreSource store = {});

  void StartTimeAttack();
  void StartDailyFive();
  void OpenOwnQuestion();
  // A question chosen from 問題一覧, four digits such as "1234", dealt now as free play with its
  // records under a mode of its own.
  void PlayChosen(const QString& digits);
  // Plays these questions one after another, each dealt by 次>, outside the time attack.
  void Replay(const QStringList& digits);
  void OpenHelp();
  // Today's five's last result of the day, opened again; nothing after midnight.
  void OpenDailyResult();

  const DealChoice& Choice() const;
  const std::filesystem::path& SettingsFile() const { return settingsFile_; }
  DailyFivePlay& Daily() { return *daily_; }

 signals:
  // A question is waiting: the window should deal it now, as 次> does.
  void dealRequested();

 private:
  // way takes the window from the one before, unless that one holds it; deal: its first
  // question comes at once.
  void Play(std::unique_ptr<WayOfPlaying> way, bool deal);
  // Every item of the menu as the way of playing allows it.
  void ShowAllowed();
  void ChoiceChanged(const DealChoice& choice);
  void ShowResult(const QString& text);
  QMessageBox* OpenResult(const QString& text);

  QWidget& window_;
  QLabel& label_;
  TimeAttackView& view_;
  MenuWindow& menu_;
  PlayModel& model_;
  std::filesystem::path settingsFile_;
  DailyFivePlay* const daily_;
};

}  // namespace zunoria
