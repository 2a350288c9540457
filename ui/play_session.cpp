#include "ui/play_session.h"

#include <QLabel>
#include <QMessageBox>

#include "game/time_attack.h"
#include "info/game_facts.h"
#include "ui/best_count.h"
#include "ui/dialogs/example_answer.h"
#include "ui/dialogs/hint_box.h"
#include "ui/game_records.h"
#include "ui/look/utf8_text.h"
#include "ui/play_modes.h"
#include "ui/recorder.h"

namespace zunoria {

// The store is handed over as a function because records_ is still null here; each call looks it
// up anew, and so finds it once KeepRecords has run.
PlaySession::PlaySession(QWidget& window, QLabel& label, MenuWindow& menu,
                         std::filesystem::path settingsFile, PuzzleState& state,
                         QuestionDealer& dealer, BestCount& best)
    : QObject(&window),
      window_(window),
      label_(label),
      state_(state),
      dealer_(dealer),
      best_(best),
      modes_(new PlayModes(window, label, menu, std::move(settingsFile),
                           [this] { return records_ ? &records_->store() : nullptr; })) {
  connect(modes_, &PlayModes::dealRequested, this, [this] {
    replay_.clear();  // today's five or the player's own question comes instead
    emit dealRequested();
  });
}

std::string PlaySession::Deal() {
  // An attack leaves the replay list untouched, so the questions still in it come up after the
  // attack.
  const bool replaying = !replay_.isEmpty() && !TimeAttackRunning(state_);
  std::string digits;
  std::string_view mode = kReplayMode;
  if (replaying) {
    digits = PoseQuestion(state_, replay_.takeFirst().toStdString());
  } else {
    PlayModes::Dealt dealt = modes_->Deal(state_, dealer_, TimeAttackRunning(state_));
    digits = std::move(dealt.digits);
    mode = dealt.mode;
  }
  // Told only after the question is posed, since the recorder reads the digits from state_.
  if (records_) records_->recorder().QuestionDealt(state_, mode);
  hints_.Restart();
  return digits;
}

void PlaySession::Checked(const std::string& answer, const std::string& verdict, bool correct) {
  const std::string form = correct ? found_.Record(answer) : std::string();
  if (records_) records_->recorder().Checked(answer, verdict, correct, form);
}

void PlaySession::CheckShown(bool correct) { modes_->Checked(correct); }

QString PlaySession::DailyLead() const {
  if (!modes_->Daily().Active()) return {};
  // Which of the five it is and its level: "1/5 ★1".
  return Utf8Text(facts::Caption("mDaily")) + u' ' + label_.text().section(u' ', 0, 1);
}

void PlaySession::AttackStarting() {
  modes_->AttackStarting();
  if (records_) records_->recorder().AttackStarted();
}

void PlaySession::AttackDealt() {
  hints_.Restart();
  if (records_) records_->recorder().QuestionDealt(state_, records::mode::kTimeAttack);
}

void PlaySession::AttackEnded() { modes_->AttackEnded(); }

void PlaySession::AttackRecorded() {
  // The count is read only now, so OK_CNT must still hold the finished attack's result.
  if (records_) records_->AttackEnded(state_.OK_CNT);
}

void PlaySession::ShowExampleAnswer() {
  QMessageBox* box = OpenExampleAnswer(&window_, state_, found_);
  if (!records_) return;
  records_->recorder().ExampleOpened();
  // The answers found in earlier runs are marked too, as soon as the store has them.
  box->setText(ExampleAnswerText(state_, found_) + QStringLiteral(u"\n読み込み中…"));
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
  if (records_) records_->recorder().HintShown();
  ShowHint(&window_, state_, hints_);
}

void PlaySession::OpenStatistics() {
  if (records_) records_->OpenStatistics();
}

void PlaySession::Replay(const QStringList& digits) {
  if (TimeAttackRunning(state_) || digits.isEmpty()) return;
  modes_->Daily().Abandon();  // the replayed questions take the window from today's five
  // Replaces a list still being played rather than adding to it; the Deal that the signal asks for
  // takes its first question.
  replay_ = digits;
  emit dealRequested();
}

void PlaySession::KeepRecords(std::filesystem::path file) {
  if (records_) return;
  records_ = new GameRecords(window_, std::move(file), LoggingOptions());
  // The current question was dealt without records, so it is told now; otherwise the recorder
  // would have no question handle and would drop its checks.
  records_->recorder().QuestionDealt(state_);
  connect(records_, &GameRecords::replayRequested, this, &PlaySession::Replay);
  // The best count shown is also never below the best attack recorded, should the settings
  // file have lost it.
  connect(records_, &GameRecords::bestRecorded, &best_, &BestCount::Raise);
  // Comes after the connections, so that a bestRecorded sent during the look-up reaches best_.
  records_->LookUpBest();
}

}  // namespace zunoria
