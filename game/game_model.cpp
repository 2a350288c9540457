/*
 * Passes the player's acts to the way of playing that has the window, other_ when set and free_
 * otherwise, and tells the listener what came of them. Deal, Check and Tick each end other_ once
 * it is over, which gives the window back to free play.
 */
#include "game/game_model.h"

#include <utility>

#include "info/game_facts.h"

namespace zunoria {
GameModel::GameModel(QuestionDealer dealer, DealChoice choice)
    : dealer_(std::move(dealer)), free_(choice) {
  if (std::optional<Dealt> first = free_.Next(state_, dealer_)) fromDealer_ = first->fromDealer;
}

GameModel::~GameModel() = default;

const WayOfPlaying& GameModel::Current() const {
  if (other_) return *other_;
  return free_;
}

WayOfPlaying& GameModel::Playing() {
  if (other_) return *other_;
  return free_;
}

bool GameModel::Start(std::unique_ptr<WayOfPlaying> way) {
  if (!way || !Current().Yields()) return false;
  // The old way ends before the new one is stored, so the listener hears WayEnded before
  // WayStarted.
  if (other_) {
    other_->Abandon();
    End(false);
  }
  other_ = std::move(way);
  if (listener_) listener_->WayStarted(*other_);
  if (std::optional<TimeAttackStep> step = other_->Begin(state_)) {
    fromDealer_ = true;  // the question is gone until the way deals one
    if (listener_) listener_->CountdownStep(*step);
  }
  return true;
}

void GameModel::Deal() {
  std::optional<Dealt> dealt = Playing().Next(state_, dealer_);
  if (!dealt) dealt = free_.Next(state_, dealer_);
  // A way can be over as soon as its last question is dealt: ChosenQuestionPlay ends here on its
  // only one, and the listener hears WayEnded before QuestionDealt.
  if (other_ && other_->Over()) End(true);
  fromDealer_ = dealt->fromDealer;
  if (listener_) listener_->QuestionDealt(*dealt);
}

void GameModel::Check(std::string_view answer) {
  // Counts is asked before CheckAnswer runs, since a correct answer changes the state it reads.
  const CheckOutcome outcome = CheckAnswer(state_, answer, Playing().Counts(state_));
  if (!outcome.shown) return;
  const bool correct = outcome.focus == FocusTarget::NextButton;
  if (listener_) listener_->CheckJudged(answer, outcome);
  Playing().Checked(correct);
  if (other_ && other_->Over()) End(true);
  if (listener_) listener_->CheckDone(correct);
}

void GameModel::Tick() {
  const std::optional<TimeAttackStep> step = Playing().Tick(state_, dealer_);
  if (!step) return;
  if (step->question) fromDealer_ = true;
  if (listener_) listener_->CountdownStep(*step);
  if (other_ && other_->Over()) End(true);
}

void GameModel::HelpShown(bool example) { Playing().HelpShown(example); }

bool GameModel::Allows(std::string_view item) const {
  return Current().Allows(item) && !offForTheRun_.contains(item);
}

void GameModel::End(bool finished) {
  // Moving other_ out first makes free play current before WayEnded is told; the ended way is
  // destroyed on return, so a listener must not keep the reference.
  const std::unique_ptr<WayOfPlaying> ended = std::move(other_);
  for (const facts::MenuEntry& entry : facts::kMenu) {
    if (!ended->AllowsAfterwards(entry.name)) offForTheRun_.emplace(entry.name);
  }
  if (listener_) listener_->WayEnded(*ended, finished);
}

}  // namespace zunoria
