// The game model for the window: the same model, each thing that happens in it a signal, so the
// window and its helpers connect to what they show.
#pragma once

#include <memory>
#include <string_view>

#include <QObject>

#include "game/game_model.h"

namespace zunoria {

// The listener base is private, so other classes learn of events through the signals and cannot
// call the overrides.
class PlayModel : public QObject, private GameModel::Listener {
  Q_OBJECT

 public:
  PlayModel(QuestionDealer dealer, DealChoice choice, QObject* parent);
  ~PlayModel() override;

  GameModel& Game() { return game_; }
  const GameModel& Game() const { return game_; }
  PuzzleState& State() { return game_.State(); }
  const WayOfPlaying& Current() const { return game_.Current(); }

  // Ownership of the way passes to the game. PlayModes asks for a question only when the result is
  // true.
  bool Start(std::unique_ptr<WayOfPlaying> way) { return game_.Start(std::move(way)); }
  void Deal() { game_.Deal(); }
  void Check(std::string_view answer) { game_.Check(answer); }
  void Tick() { game_.Tick(); }

 signals:
  void questionDealt(const zunoria::Dealt& dealt);
  // answer does not own its text, so a slot that needs it later must copy the characters.
  void checkJudged(std::string_view answer, const zunoria::CheckOutcome& outcome);
  void checkDone(bool correct);
  void countdownStep(const zunoria::TimeAttackStep& step);
  void wayStarted(const zunoria::WayOfPlaying* way);
  // The way is lent for the signal, not handed over: a receiver must not delete it.
  void wayEnded(const zunoria::WayOfPlaying* way, bool finished);

 private:
  void QuestionDealt(const Dealt& dealt) override { emit questionDealt(dealt); }
  void CheckJudged(std::string_view answer, const CheckOutcome& outcome) override {
    emit checkJudged(answer, outcome);
  }
  void CheckDone(bool correct) override { emit checkDone(correct); }
  void CountdownStep(const TimeAttackStep& step) override { emit countdownStep(step); }
  void WayStarted(const WayOfPlaying& way) override { emit wayStarted(&way); }
  void WayEnded(const WayOfPlaying& way, bool finished) override { emit wayEnded(&way, finished); }

  // Destroyed after the destructor's body has taken the listener off, so the game cannot call back
  // into an object half gone.
  GameModel game_;
};

}  // namespace zunoria
