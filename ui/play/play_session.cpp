#include "ui/play/play_session.h"

#include <QLabel>
#include <QMessageBox>

#include "game/time_attack.h"
#include "info/game_facts.h"
#include "ui/dialogs/example_answer.h"
#include "ui/dialogs/hint_box.h"
#include "ui/look/game_texts.h"
#include "ui/look/utf8_text.h"
#include "ui/play/best_count.h"
#include "ui/play/play_modes.h"
#include "ui/play/time_attack_view.h"
#include "ui/records/game_records.h"
#include "ui/records/question_map_window.h"
#include "ui/records/recorder.h"

namespace zunoria {

PlaySession::PlaySession(QWidget& window, QLabel& label, TimeAttackView& view, MenuWindow& menu,
                         std::filesystem::path settingsFile, PuzzleState& state,
                         QuestionDealer& dealer, BestCount& best)
    : QObject(&window),
      window_(window),
      label_(label),
      state_(state),
      dealer_(dealer),
      best_(best),
      modes_(new PlayModes(window, label, menu, std::move(settingsFile),
                           [this] {
                             GameRecords* records = Records();
                             return records ? &records->store() : nullptr;
                           })),
      view_(view) {
  connect(modes_, &PlayModes::dealRequested, this, [this] {
    // Today's five or the player's own question comes instead.
    if (replayCount_ > 0) EndReplay(false);
    emit dealRequested();
  });
  connect(&modes_->Daily(), &DailyFivePlay::started, &view_, &TimeAttackView::Lend);
  connect(&modes_->Daily(), &DailyFivePlay::stopped, &view_, &TimeAttackView::GiveBack);
}

std::string PlaySession::Deal() {
  // Opened before the deal, so that the question leaving the screen is kept as it was.
  Records();
  const bool attack = TimeAttackRunning(state_);
  if (replayNotice_) {
    replayNotice_ = false;
    view_.GiveBack();
  }
  std::string digits;
  std::string_view mode = kReplayMode;
  std::string day;
  if (replayCount_ > 0 && !attack && !replay_.isEmpty()) {
    digits = PoseQuestion(state_, replay_.takeFirst().toStdString());
    replaySolvedOn_ = false;
    ShowReplay();
  } else {
    if (replayCount_ > 0 && !attack) EndReplay(true);  // past the last one
    PlayModes::Dealt dealt = modes_->Deal(state_, dealer_, attack);
    digits = std::move(dealt.digits);
    mode = dealt.mode;
    day = std::move(dealt.day);
  }
  if (records_) records_->recorder().QuestionDealt(state_, mode, day);
  hints_.Restart();
  return digits;
}

void PlaySession::ShowReplay() {
  const QString text =
      tr("もう一度 %1/%2").arg(replayCount_ - static_cast<int>(replay_.size())).arg(replayCount_);
  label_.setText(text);
  label_.setAccessibleDescription(text);
}

void PlaySession::EndReplay(bool notice) {
  replay_.clear();
  const int count = replayCount_;
  replayCount_ = 0;
  modes_->SetReplaying(false);
  if (!notice) {
    view_.GiveBack();
    return;
  }
  // Short enough for the label, which the attack's result fills.
  label_.setText(tr("おわり %1/%2問正解").arg(replaySolved_).arg(count));
  label_.setAccessibleDescription(
      tr("もう一度 おわり %1問中 %2問正解").arg(count).arg(replaySolved_));
  replayNotice_ = true;
}

void PlaySession::Checked(const std::string& answer, const std::string& verdict, bool correct) {
  const std::string form = correct ? found_.Record(answer) : std::string();
  if (Records()) records_->recorder().Checked(answer, verdict, correct, form);
}

void PlaySession::CheckShown(bool correct) {
  if (correct && replayCount_ > 0 && !replaySolvedOn_) {
    replaySolvedOn_ = true;
    ++replaySolved_;
  }
  modes_->Checked(correct);
}

QString PlaySession::Lead() const {
  if (replayCount_ > 0 || replayNotice_) return label_.accessibleDescription();
  const DailyFivePlay& daily = modes_->Daily();
  if (!daily.Active()) return {};
  QString lead = MenuCaption("mDaily");
  if (daily.Round()->Practice()) lead += u' ' + tr("練習");
  if (daily.Skipped()) lead += u' ' + tr("%1問目は未解答").arg(*daily.Skipped());
  // Which of the five it is and its level: "1/5 ★1".
  return lead + u' ' + label_.text().section(u' ', 0, 1);
}

QString PlaySession::NextNote() const {
  if (replayCount_ > 0 && !replaySolvedOn_) {
    return tr("正解の前に押すと、この問題は解けなかったものとして次に進みます");
  }
  if (!modes_->Daily().NextSkips()) return {};
  return tr("正解の前に押すと、この問題は未解答のまま次の問題に進みます");
}

void PlaySession::AttackStarting() {
  Records();
  // The attack takes the label and the window; what was played again is left.
  replay_.clear();
  replayCount_ = 0;
  replayNotice_ = false;
  modes_->SetReplaying(false);
  modes_->AttackStarting();
  if (records_) records_->recorder().AttackStarted();
}

void PlaySession::AttackDealt() {
  hints_.Restart();
  if (Records()) records_->recorder().QuestionDealt(state_, records::mode::kTimeAttack);
}

void PlaySession::AttackEnded() { modes_->AttackEnded(); }

void PlaySession::AttackRecorded() {
  if (Records()) records_->AttackEnded(state_.OK_CNT);
}

void PlaySession::ShowExampleAnswer() {
  modes_->Daily().HelpShown(true);
  QMessageBox* box = OpenExampleAnswer(&window_, state_, found_);
  if (!Records()) return;
  records_->recorder().ExampleOpened();
  // The answers found in earlier runs are marked too, as soon as the store has them.
  box->setText(ExampleAnswerText(state_, found_) + u'\n' + tr("読み込み中…"));
  records_->LoadFound(state_, *box,
                      [this, box, asked = state_](const std::vector<records::FoundAnswer>& found) {
                        // Each kept answer is read as the game reads a correct one, so it counts
                        // as that class.
                        for (const records::FoundAnswer& answer : found) {
                          found_.Record(answer.answer);
                        }
                        box->setText(ExampleAnswerText(asked, found_));
                      });
}

void PlaySession::ShowNextHint() {
  if (Records()) records_->recorder().HintShown();
  modes_->Daily().HelpShown(false);
  ShowHint(&window_, state_, hints_);
}

void PlaySession::OpenStatistics() {
  if (Records()) records_->OpenStatistics();
}

QuestionMapWindow* PlaySession::OpenQuestionMap() {
  if (map_) map_->close();
  GameRecords* records = Records();
  map_ = zunoria::OpenQuestionMap(records ? &records->store() : nullptr, modes_->SettingsFile(),
                                  &window_);
  connect(map_, &QuestionMapWindow::questionChosen, modes_, &PlayModes::PlayChosen);
  return map_;
}

void PlaySession::Replay(const QStringList& digits) {
  if (TimeAttackRunning(state_) || digits.isEmpty()) return;
  modes_->Daily().Abandon();  // the replayed questions take the window from today's five
  replay_ = digits;
  replayCount_ = static_cast<int>(digits.size());
  modes_->SetReplaying(true);
  replaySolved_ = 0;
  replayNotice_ = false;
  view_.Lend();
  emit dealRequested();
}

void PlaySession::KeepRecords(std::filesystem::path file, std::chrono::milliseconds busyWait) {
  if (records_ || waiting_) return;
  waiting_ = WaitingRecords{std::move(file), busyWait, state_, records::Clock::now(),
                            std::chrono::steady_clock::now()};
}

GameRecords* PlaySession::Records() {
  if (records_ || !waiting_) return records_;
  WaitingRecords waiting = std::move(*waiting_);
  waiting_.reset();
  records::RecordsStore::Options options = LoggingOptions();
  options.busy_timeout = waiting.busyWait;
  records_ = new GameRecords(window_, std::move(waiting.file), std::move(options));
  records_->recorder().QuestionDealt(waiting.question, waiting.at, waiting.steadyAt);
  connect(records_, &GameRecords::replayRequested, this, &PlaySession::Replay);
  // The best count shown is also never below the best attack recorded, should the settings
  // file have lost it.
  connect(records_, &GameRecords::bestRecorded, &best_, &BestCount::Raise);
  records_->LookUpBest();
  return records_;
}

}  // namespace zunoria
