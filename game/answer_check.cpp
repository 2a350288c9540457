#include "game/answer_check.h"

#include <limits>

#include "game/puzzle_state.h"
#include "info/game_facts.h"

namespace zunoria {

CheckOutcome CheckAnswer(PuzzleState& state, std::string_view answer, bool counting) {
  if (answer.empty()) return {false, {}, FocusTarget::Unchanged};
  const double value = LeadingNumber(Evaluate(state, answer));
  if (!state.ERR_MSG.empty()) return {true, state.ERR_MSG, FocusTarget::Unchanged};
  if (value == facts::kTarget) {
    // A question counts once: checking it again, with the same answer or another, must not
    // raise the count without anything more being solved.
    if (counting && !state.SOLVED && state.OK_CNT < std::numeric_limits<std::int32_t>::max()) {
      ++state.OK_CNT;
    }
    state.SOLVED = true;
    return {true, std::string(kVerdictCorrect), FocusTarget::NextButton};
  }
  std::string verdict(kVerdictWrongPrefix);
  AppendNumberText(verdict, value);
  return {true, std::move(verdict), FocusTarget::AnswerBox};
}

}  // namespace zunoria
