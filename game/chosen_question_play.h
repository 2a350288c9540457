// A question chosen from 問題一覧: that one question, played as free play's are, and recorded
// under a name of its own; the next 次> goes back to free play.
#pragma once

#include <string>

#include "game/way_of_playing.h"

namespace zunoria {

class ChosenQuestionPlay : public WayOfPlaying {
 public:
  // digits: the question's four digits, "1234".
  explicit ChosenQuestionPlay(std::string digits) : digits_(std::move(digits)) {}

  std::optional<Dealt> Next(PuzzleState& state, QuestionDealer& dealer) override;
  bool Over() const override { return dealt_; }

 private:
  std::string digits_;
  bool dealt_ = false;
};

}  // namespace zunoria
