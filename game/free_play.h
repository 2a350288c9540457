// Free play: a question from the dealer after another, of the kind 出題 chooses, for as long as
// the player likes. What the game plays when no other way of playing has the window.
#pragma once

#include "game/level_deal.h"
#include "game/way_of_playing.h"

namespace zunoria {

class FreePlay : public WayOfPlaying {
 public:
  explicit FreePlay(DealChoice choice = {}) : choice_(choice) {}

  const DealChoice& Choice() const { return choice_; }
  void SetChoice(const DealChoice& choice) { choice_ = choice; }

  std::optional<Dealt> Next(PuzzleState& state, QuestionDealer& dealer) override;
  bool Over() const override { return false; }

 private:
  DealChoice choice_;
};

}  // namespace zunoria
