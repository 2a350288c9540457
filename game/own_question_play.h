// A question of the player's own (問題を入力): that one question, played as free play's are;
// the next 次> goes back to free play.
#pragma once

#include <string>

#include "game/way_of_playing.h"

namespace zunoria {

class OwnQuestionPlay : public WayOfPlaying {
 public:
  // digits: four digits 0 to 9 as ReadOwnQuestion took them, repeats and all: "3719", "0815".
  explicit OwnQuestionPlay(std::string digits) : digits_(std::move(digits)) {}

  std::optional<Dealt> Next(PuzzleState& state, QuestionDealer& dealer) override;
  bool Over() const override { return dealt_; }

 private:
  std::string digits_;
  bool dealt_ = false;
};

}  // namespace zunoria
