// One question, played as free play's are: the player's own (問題を入力) or one chosen from
// 問題一覧, each recorded under its own name; the next 次> goes back to free play.
#pragma once

#include <string>
#include <string_view>

#include "game/mode_names.h"
#include "game/way_of_playing.h"

namespace zunoria {

class OneQuestionPlay : public WayOfPlaying {
 public:
  // digits: four digits 0 to 9 in the order given, repeats and all: "3719", "0815".
  // recordedAs: one of the names in mode_names.h, mode::kNormal for the player's own question,
  // mode::kChosen for one chosen from 問題一覧.
  OneQuestionPlay(std::string digits, std::string_view recordedAs)
      : digits_(std::move(digits)), recordedAs_(recordedAs) {}

  std::optional<Dealt> Next(PuzzleState& state, QuestionDealer& dealer) override;
  bool Over() const override { return dealt_; }

 private:
  std::string digits_;
  std::string_view recordedAs_;
  bool dealt_ = false;
};

}  // namespace zunoria
