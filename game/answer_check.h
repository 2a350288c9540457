#pragma once

#include <string>
#include <string_view>

namespace zunoria {

struct PuzzleState;

enum class FocusTarget { Unchanged, NextButton, AnswerBox };

struct CheckOutcome {
  bool shown;           // false for an empty answer: nothing on screen changes
  std::string verdict;  // for the instruction line
  FocusTarget focus;
};

// The Check command. counting is true while a time attack runs; a correct answer then adds one
// to OK_CNT, the first time the question is solved since it was dealt.
CheckOutcome CheckAnswer(PuzzleState& state, std::string_view answer, bool counting);

}  // namespace zunoria
