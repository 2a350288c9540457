// The time attack as a way of playing: the lead-in, then the timed part in which every correct
// check counts, every question from the dealer; it ends with the count, and a new best when the
// count beats it. While it runs nothing may stand in front of its clock or take the window; it
// is played once a run.
#pragma once

#include "game/way_of_playing.h"

namespace zunoria {

class TimeAttackPlay : public WayOfPlaying {
 public:
  std::optional<TimeAttackStep> Begin(PuzzleState& state) override;
  std::optional<Dealt> Next(PuzzleState& state, QuestionDealer& dealer) override;
  std::optional<TimeAttackStep> Tick(PuzzleState& state, QuestionDealer& dealer) override;
  bool Counts(const PuzzleState& state) const override;
  bool Over() const override { return over_; }
  bool Yields() const override { return false; }
  bool Allows(std::string_view item) const override;
  bool AllowsAfterwards(std::string_view item) const override;

 private:
  bool over_ = false;
};

}  // namespace zunoria
