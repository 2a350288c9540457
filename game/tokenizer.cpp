#include "game/tokenizer.h"

#include "game/live_range.h"
#include "game/puzzle_state.h"

namespace zunoria {
namespace {

// The texts compared here are nearly always one character long; spare them a memcmp call.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  return a.size() == 1 ? a[0] == b[0] : a == b;
}

}  // namespace

void SplitTokens(PuzzleState& state, std::string_view text) {
  auto& token = state.TOKEN;
  // No stage ever writes past the live range, so the slots an earlier answer can have left
  // anything in are the live ones; the rest of the table is empty already.
  const int used = LiveCount(state);
  for (int i = 0; i < used; ++i) token[i].clear();
  state.TOKEN_CNT = 0;

  // An answer that needs more slots than the table has is refused on the spot, so a pasted
  // megabyte costs one scan and no more.
  std::size_t n = 0;
  const auto store = [&](std::string_view piece) {
    if (n == kTokenSlots) return false;
    // push_back of one character into the empty slot skips assign's general copy.
    if (piece.size() == 1) {
      token[n++].push_back(piece[0]);
    } else {
      token[n++].assign(piece);
    }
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
    token[n++].push_back(text[i]);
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
  // Matched as a multiset: each question digit takes one number of its own, so a repeated
  // digit (1123) must be written as often as it is dealt. With four different digits this is
  // the same as finding each of them among the four.
  std::array<bool, kDigitCount> taken{};
  for (const std::string& digit : state.DIGIT) {
    bool found = false;
    for (std::size_t k = 0; k < kDigitCount && !found; ++k) {
      if (taken[k] || !SameText(numbers[k], digit)) continue;
      taken[k] = true;
      found = true;
    }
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
    if (slot.size() != 1) continue;
    opening += slot[0] == '(';
    closing += slot[0] == ')';
  }
  if (opening != closing) {
    state.ERR_MSG = kMsgUnbalancedParens;
  } else {
    state.ERR_MSG.clear();
  }
}

}  // namespace zunoria
