// The hints: the steps of an answer in the order the game works them out, one more each time
// the player asks, and at last the whole answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle_state.h"

namespace zunoria {

// The first operation the game carries out when it checks answer, as it stands in the answer,
// such as "7*2". The game resolves the group whose ")" comes first, and inside it (or in the
// whole answer when it has no parentheses) the first * or / before any + or -: so for
// 2*3+(4-1) this is 4-1, not 2*3. Empty when the answer holds no operation on two numbers.
std::string FirstStep(std::string_view answer);

// One operation on two numbers and what it gives.
struct Step {
  std::int64_t left;
  char op;
  std::int64_t right;
  std::int64_t value;
};

// Every operation of answer, a text of numbers, operators and parentheses that the game
// accepts, in the order the game carries them out (the first is FirstStep's). Empty for a text
// it cannot work out.
std::vector<Step> Steps(std::string_view answer);

// A step as the hint writes it, a number below zero in parentheses: "6+8", "(-2)*(-5)".
std::string StepText(const Step& step);

// What the ladder is made of: the steps it asks for one by one, and the whole answer it ends with
// (empty when the question has none).
struct HintPlan {
  std::vector<Step> steps;
  std::string answer;
};
HintPlan PlanHints(const PuzzleState& state);

// The ladder of hints for the answer that 解答例 shows first: its steps without its factor worth
// 1, one a hint, each after the first with the value of the one before, and last the whole
// answer. Empty when the question has none.
std::vector<std::string> HintLadder(const PuzzleState& state);

// The first step of that answer's ladder; empty when the question has none.
std::string HintStep(const PuzzleState& state);

// Which hint the player sees next: the ladder climbs one rung for each ヒント on the same
// question and starts again for a new one; on the last rung it stays.
class HintClimb {
 public:
  struct Rung {
    std::string text;   // empty when the question has no answer
    std::size_t index;  // 1 for the first hint
    std::size_t count;  // how many rungs the ladder has
    HintPlan plan;      // what the ladder is made of, to say the rung in another language
  };

  // The next hint for the question in state.
  Rung Next(const PuzzleState& state);

  // A new question is on screen: the next hint is the first again.
  void Restart();

 private:
  std::array<std::string, kDigitCount> question_{};
  std::vector<std::string> ladder_;
  HintPlan plan_;
  std::size_t shown_ = 0;
};

}  // namespace zunoria
