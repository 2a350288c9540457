#include "game/tokenizer.h"

#include "game/live_range.h"
#include "game/puzzle_state.h"

namespace zunoria {

void SplitTokens(PuzzleState& state, std::string_view text) {
  auto& token = state.TOKEN;
  for (auto& slot : token) slot.clear();
  state.TOKEN_CNT = 0;

  // An answer that needs more slots than the table has is refused on the spot, so a pasted
  // megabyte costs one scan and no more.
  std::size_t n = 0;
  const auto store = [&](std::string_view piece) {
    if (n == kTokenSlots) return false;
    token[n++].assign(piece);
    return true;
  };
  const auto overflow = [&] {
    state.TOKEN_CNT = static_cast<float>(n);
    state.ERR_MSG = kMsgBadExpression;
  };

  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsOperatorChar(text[i])) continue;
    if (start != i && !store(text.substr(start, i - start))) return overflow();
    if (n == kTokenSlots) return overflow();
    token[n++] = text[i];
    start = i + 1;
  }
  if (!store(text.substr(start))) return overflow();
  state.TOKEN_CNT = static_cast<float>(n);
}

void CheckDigits(PuzzleState& state) {
  std::array<std::string_view, kDigitCount> numbers{};
  int count = 0;
  const int live = LiveCount(state);
  for (int i = 0; i < live; ++i) {
    if (!IsNumeric(state.TOKEN[i])) continue;
    ++count;
    if (count < 5) numbers[count - 1] = state.TOKEN[i];
  }
  if (count != 4) {
    state.ERR_MSG = kMsgWrongDigits;
    return;
  }
  for (const std::string& digit : state.DIGIT) {
    bool found = false;
    for (std::string_view number : numbers) found = found || number == digit;
    if (!found) {
      state.ERR_MSG = kMsgWrongDigits;
      return;
    }
  }
}

void CheckParens(PuzzleState& state) {
  int opening = 0;
  int closing = 0;
  const int live = LiveCount(state);
  for (int i = 0; i < live; ++i) {
    const std::string& slot = state.TOKEN[i];
    if (slot == "(") ++opening;
    if (slot == ")") ++closing;
  }
  if (opening != closing) {
    state.ERR_MSG = kMsgUnbalancedParens;
  } else {
    state.ERR_MSG.clear();
  }
}

}  // namespace zunoria
