#include "game/evaluator.h"

#include <algorithm>
#include <cmath>

#include "game/live_range.h"
#include "game/puzzle_state.h"
#include "game/tokenizer.h"

namespace zunoria {
namespace {

constexpr int kLastSlot = static_cast<int>(kTokenSlots) - 1;

bool Is(const std::string& slot, char op) { return slot.size() == 1 && slot[0] == op; }

// A neighbour outside the table (before slot 0, after slot 99) is as unusable as a word.
bool NumericAt(const PuzzleState& state, int i) {
  return i >= 0 && i <= kLastSlot && IsNumeric(state.TOKEN[i]);
}

// The shared steps of both passes: check the two neighbours of the operator in slot i, read
// them, and fold the three slots into one result in slot i + 1. False leaves ERR_MSG set.
template <typename Apply>
bool FoldOperator(PuzzleState& state, int i, Apply apply) {
  if (!NumericAt(state, i - 1) || !NumericAt(state, i + 1)) {
    state.ERR_MSG = kMsgBadExpression;
    return false;
  }
  auto& token = state.TOKEN;
  const double a = LeadingNumber(token[i - 1]);
  const double b = LeadingNumber(token[i + 1]);
  double r = 0;
  if (!apply(a, b, r)) return false;
  token[i - 1].clear();
  token[i].clear();
  token[i + 1].clear();
  AppendNumberText(token[i + 1], r);
  return true;
}

// CompactRange's work: one stable pass from the end packs the non-empty slots against e,
// exactly as shifting the range right over each empty slot would, without the shifting.
// Returns the first slot that is not empty afterwards (e + 1 when all are).
int PackRange(PuzzleState& state, int s, int e) {
  s = std::max(s, 0);
  e = std::min(e, kLastSlot);
  auto& token = state.TOKEN;
  int write = e;
  for (int read = e; read >= s; --read) {
    if (token[read].empty()) continue;
    if (read != write) {
      // Nearly every token is one character; copying that one beats a string move.
      if (token[read].size() == 1) {
        token[write].push_back(token[read][0]);
      } else {
        token[write] = std::move(token[read]);
      }
      token[read].clear();
    }
    --write;
  }
  return write + 1;
}

// ResolveParens, telling Evaluate how many slots at the front it has left empty.
int ResolveAllParens(PuzzleState& state) {
  const int live = LiveCount(state);
  auto& token = state.TOKEN;
  int open = 0;  // kept across passes on purpose: a misordered pair reuses it
  // Once packed, slots [0, lead) are empty and [lead, live) are not. A pass changes nothing
  // outside the group it resolves, so it only has to scan from lead and to repack from lead
  // to the group's ")": the same table as scanning and packing all of it, in a fraction of the
  // steps when a long answer nests deeply.
  int lead = 0;
  bool packed = false;
  for (;;) {
    int closing = -1;
    for (int i = lead; i < live; ++i) {
      if (Is(token[i], '(')) {
        open = i + 1;
      } else if (Is(token[i], ')')) {
        const int s = open;
        const int e = i - 1;
        MulDivPass(state, s, e);
        if (!state.ERR_MSG.empty()) return lead;
        AddSubPass(state, s, e);
        if (!state.ERR_MSG.empty()) return lead;
        if (s == 0) {  // a ")" before every "(": its "(" would be the slot before slot 0
          state.ERR_MSG = kMsgBadExpression;
          return lead;
        }
        token[s - 1].clear();
        token[e + 1].clear();
        closing = std::max(i, s - 1);  // a stale open can empty a slot past the ")"
        break;
      }
    }
    if (closing < 0) {
      return packed ? lead : PackRange(state, 0, live - 1);
    }
    lead = PackRange(state, lead, packed ? closing : live - 1);
    packed = true;
  }
}

}  // namespace

void CompactRange(PuzzleState& state, int s, int e) { PackRange(state, s, e); }

void MulDivPass(PuzzleState& state, int s, int e) {
  s = std::max(s, 0);
  e = std::min(e, kLastSlot);
  for (int i = s; i <= e; ++i) {
    const std::string& slot = state.TOKEN[i];
    const bool multiply = Is(slot, '*');
    if (!multiply && !Is(slot, '/')) continue;
    const bool folded = FoldOperator(state, i, [&](double a, double b, double& r) {
      if (multiply) {
        r = b * a;
        return true;
      }
      const double divisor = std::nearbyint(b);
      if (divisor == 0) {  // the remainder test itself would divide by zero
        state.ERR_MSG = kMsgBadExpression;
        return false;
      }
      if (std::fmod(std::nearbyint(a), divisor) != 0) {
        state.ERR_MSG = kMsgRemainder;
        return false;
      }
      r = a / b;
      return true;
    });
    if (!folded) return;
    MulDivPass(state, i + 1, e);
    // The call above has taken every later "*" and "/" of the range, so the rest of this loop
    // would only walk over results.
    return;
  }
}

namespace {

// AddSubPass with its opening compaction optional: the recursive call starts right after the
// result just written, where the range is already packed, so that compaction would move nothing.
void AddSubRange(PuzzleState& state, int s, int e, bool compactFirst) {
  s = std::max(s, 0);
  e = std::min(e, kLastSlot);
  if (compactFirst) CompactRange(state, s, e);
  for (int i = s; i <= e; ++i) {
    const std::string& slot = state.TOKEN[i];
    const bool add = Is(slot, '+');
    if (!add && !Is(slot, '-')) continue;
    const bool folded = FoldOperator(state, i, [&](double a, double b, double& r) {
      r = add ? a + b : a - b;
      return true;
    });
    if (!folded) return;
    AddSubRange(state, i + 1, e, false);
    if (!state.ERR_MSG.empty()) return;
    break;  // as in MulDivPass, the recursion has consumed the rest of the range
  }
  CompactRange(state, s, e);
}

}  // namespace

void AddSubPass(PuzzleState& state, int s, int e) { AddSubRange(state, s, e, true); }

void ResolveParens(PuzzleState& state) { ResolveAllParens(state); }

std::string Evaluate(PuzzleState& state, std::string_view text) {
  // Most answers have no blank and are not copied; otherwise one branch-free pass drops them,
  // as fast for a pasted megabyte of blanks as for a single one.
  std::string withoutBlanks;
  std::string_view answer = text;
  if (text.find(' ') != std::string_view::npos) {
    // The table is refused at the latest where one more operator comes than it has slots: what
    // follows changes nothing, so a pasted megabyte of "1 + " is not copied past that point.
    std::size_t operators = 0;
    std::size_t end = 0;
    while (end < text.size() && operators <= kTokenSlots) operators += IsOperatorChar(text[end++]);
    text = text.substr(0, end);
    withoutBlanks.resize(text.size());
    char* out = withoutBlanks.data();
    for (const char ch : text) {
      *out = ch;
      out += ch != ' ';
    }
    withoutBlanks.resize(static_cast<std::size_t>(out - withoutBlanks.data()));
    answer = withoutBlanks;
  }
  state.ERR_MSG.clear();
  SplitTokens(state, answer);
  if (!state.ERR_MSG.empty()) return {};
  CheckDigits(state);
  if (!state.ERR_MSG.empty()) return {};
  CheckParens(state);
  if (!state.ERR_MSG.empty()) return {};
  // The slots ResolveParens left empty at the front hold nothing for the passes to find.
  const int lead = ResolveAllParens(state);
  if (!state.ERR_MSG.empty()) return {};
  const int live = LiveCount(state);
  MulDivPass(state, lead, live - 1);
  if (!state.ERR_MSG.empty()) return {};
  AddSubPass(state, lead, live - 1);
  if (!state.ERR_MSG.empty()) return {};
  // Only an answer that has come down to one number is judged. Two groups side by side, or a
  // word or a digit against a parenthesis, meet no operator, so no pass refuses them; they
  // leave a second slot behind, or a word as the last one.
  int value = -1;
  for (int i = 0; i < live; ++i) {
    if (state.TOKEN[i].empty()) continue;
    if (value >= 0) {
      value = -1;
      break;
    }
    value = i;
  }
  if (value < 0 || !IsNumeric(state.TOKEN[value])) {
    state.ERR_MSG = kMsgBadExpression;
    return {};
  }
  return state.TOKEN[value];
}

}  // namespace zunoria
