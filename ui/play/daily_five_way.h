// Today's five as a way of playing: once the store has said whether the day is already
// completed, the five in order, each dealt by 次>; the fifth solved (or passed) ends it with its
// result. Its questions are recorded as today's five, or as practice on a completed day.
#pragma once

#include <functional>
#include <memory>

#include <QCoreApplication>

#include "game/way_of_playing.h"

namespace zunoria {

class DailyFivePlay;

class DailyFiveWay : public WayOfPlaying {
  Q_DECLARE_TR_FUNCTIONS(zunoria::DailyFiveWay)

 public:
  // daily: the play of the five, its label and its result; dealNow: deals the first question as
  // 次> would, once the play is ready.
  DailyFiveWay(DailyFivePlay& daily, std::function<void()> dealNow);
  ~DailyFiveWay() override;

  std::optional<TimeAttackStep> Begin(PuzzleState& state) override;
  std::optional<Dealt> Next(PuzzleState& state, QuestionDealer& dealer) override;
  void Checked(bool correct) override;
  void HelpShown(bool example) override;
  bool Over() const override;
  void Abandon() override;
  std::string Lead() const override;
  std::string NextNote() const override;
  std::string EndingNote() const override;

 private:
  DailyFivePlay& daily_;
  std::function<void()> dealNow_;
  // Set once the store has answered; shared with that answer, which may come after this way is
  // gone.
  std::shared_ptr<bool> ready_ = std::make_shared<bool>(false);
  bool begun_ = false;
};

}  // namespace zunoria
