#include "ui/play/play_session.h"

#include <QLabel>
#include <QMessageBox>

#include "game/time_attack_play.h"
#include "ui/dialogs/example_answer.h"
#include "ui/dialogs/hint_box.h"
#include "ui/look/game_texts.h"
#include "ui/look/utf8_text.h"
#include "ui/play/best_count.h"
#include "ui/play/play_model.h"
#include "ui/play/play_modes.h"
#include "ui/records/game_records.h"
#include "ui/records/question_map_window.h"
#include "ui/records/recorder.h"

namespace zunoria {
namespace {

// The records keep attacks of their own, with the questions dealt in them.
bool IsAttack(const WayOfPlaying* way) { return dynamic_cast<const TimeAttackPlay*>(way); }

}  // namespace

PlaySession::PlaySession(QWidget& window, QLabel& label, TimeAttackView& view, MenuWindow& menu,
                         std::filesystem::path settingsFile, PlayModel& model, BestCount& best)
    : QObject(&window),
      window_(window),
      model_(model),
      best_(best),
      modes_(new PlayModes(window, label, view, menu, model, std::move(settingsFile), [this] {
        GameRecords* records = Records();
        return records ? &records->store() : nullptr;
      })) {
  connect(modes_, &PlayModes::dealRequested, this, &PlaySession::dealRequested);
  // Told before the window shows it: the records time a question from its deal. The store, when
  // it waits to open, opens first and keeps the question that leaves the screen.
  connect(&model_, &PlayModel::questionDealt, this, [this](const Dealt& dealt) {
    if (Records()) records_->recorder().QuestionDealt(model_.State(), dealt.mode, dealt.day);
    hints_.Restart();
  });
  connect(&model_, &PlayModel::checkJudged, this,
          [this](std::string_view answer, const CheckOutcome& outcome) {
            const bool correct = outcome.focus == FocusTarget::NextButton;
            const std::string form = correct ? found_.Record(answer) : std::string();
            if (Records()) records_->recorder().Checked(answer, outcome.verdict, correct, form);
          });
  connect(&model_, &PlayModel::countdownStep, this, [this](const TimeAttackStep& step) {
    if (!step.question) return;
    hints_.Restart();
    if (Records()) records_->recorder().QuestionDealt(model_.State(), records::mode::kTimeAttack);
  });
  connect(&model_, &PlayModel::wayStarted, this, [this](const WayOfPlaying* way) {
    if (IsAttack(way) && Records()) records_->recorder().AttackStarted();
  });
  // After the attack's result is on screen and the best stored.
  connect(&model_, &PlayModel::wayEnded, this, [this](const WayOfPlaying* way, bool finished) {
    if (finished && IsAttack(way) && Records()) records_->AttackEnded(model_.State().OK_CNT);
  });
}

QString PlaySession::Lead() const { return QString::fromStdString(model_.Current().Lead()); }

QString PlaySession::NextNote() const {
  return QString::fromStdString(model_.Current().NextNote());
}

void PlaySession::ShowExampleAnswer() {
  model_.Game().HelpShown(true);
  const PuzzleState& state = model_.State();
  QMessageBox* box = OpenExampleAnswer(&window_, state, found_);
  if (!Records()) return;
  records_->recorder().ExampleOpened();
  // The answers found in earlier runs are marked too, as soon as the store has them.
  box->setText(ExampleAnswerText(state, found_) + u'\n' + tr("読み込み中…"));
  records_->LoadFound(state, *box,
                      [this, box, asked = state](const std::vector<records::FoundAnswer>& found) {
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
  model_.Game().HelpShown(false);
  ShowHint(&window_, model_.State(), hints_);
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

void PlaySession::KeepRecords(std::filesystem::path file, std::chrono::milliseconds busyWait) {
  if (records_ || waiting_) return;
  waiting_ = WaitingRecords{std::move(file), busyWait, model_.State(), records::Clock::now(),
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
  connect(records_, &GameRecords::replayRequested, modes_, &PlayModes::Replay);
  // The best count shown is also never below the best attack recorded, should the settings
  // file have lost it.
  connect(records_, &GameRecords::bestRecorded, &best_, &BestCount::Raise);
  records_->LookUpBest();
  return records_;
}

}  // namespace zunoria
