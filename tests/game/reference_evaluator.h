// The evaluator written out step by step as the game's rules state it, slot shifting and all,
// with no shortcut. The real one must leave exactly the same table, message and value.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle_state.h"

namespace zunoria::reference {

// When set, every operation carried out is appended to it as written, such as 7*2, in the order
// the rules carry them out.
inline std::vector<std::string>* foldLog = nullptr;

inline bool Numeric(const PuzzleState& st, int i) {
  return i >= 0 && i < 100 && IsNumeric(st.TOKEN[i]);
}

inline void Compact(PuzzleState& st, int s, int e) {
  for (int i = s; i <= e; ++i) {
    if (!st.TOKEN[i].empty()) continue;
    for (int j = i - 1; j >= s; --j) st.TOKEN[j + 1] = st.TOKEN[j];
    st.TOKEN[s].clear();
  }
}

inline bool Fold(PuzzleState& st, int i, double& a, double& b) {
  if (!Numeric(st, i - 1) || !Numeric(st, i + 1)) {
    st.ERR_MSG = kMsgBadExpression;
    return false;
  }
  if (foldLog) foldLog->push_back(st.TOKEN[i - 1] + st.TOKEN[i] + st.TOKEN[i + 1]);
  a = LeadingNumber(st.TOKEN[i - 1]);
  b = LeadingNumber(st.TOKEN[i + 1]);
  return true;
}

inline void MulDiv(PuzzleState& st, int s, int e) {
  for (int i = s; i <= e; ++i) {
    const std::string op = st.TOKEN[i];
    if (op != "*" && op != "/") continue;
    double a, b, r;
    if (!Fold(st, i, a, b)) return;
    if (op == "*") {
      r = b * a;
    } else {
      if (std::nearbyint(b) == 0) {
        st.ERR_MSG = kMsgBadExpression;
        return;
      }
      if (std::fmod(std::nearbyint(a), std::nearbyint(b)) != 0) {
        st.ERR_MSG = kMsgRemainder;
        return;
      }
      r = a / b;
    }
    st.TOKEN[i - 1].clear();
    st.TOKEN[i].clear();
    st.TOKEN[i + 1] = NumberText(r);
    MulDiv(st, i + 1, e);
    if (!st.ERR_MSG.empty()) return;
  }
}

inline void AddSub(PuzzleState& st, int s, int e) {
  Compact(st, s, e);
  for (int i = s; i <= e; ++i) {
    const std::string op = st.TOKEN[i];
    if (op != "+" && op != "-") continue;
    double a, b;
    if (!Fold(st, i, a, b)) return;
    st.TOKEN[i - 1].clear();
    st.TOKEN[i].clear();
    st.TOKEN[i + 1] = NumberText(op == "+" ? a + b : a - b);
    AddSub(st, i + 1, e);
    if (!st.ERR_MSG.empty()) return;
  }
  Compact(st, s, e);
}

inline void Parens(PuzzleState& st) {
  const int live = static_cast<int>(st.TOKEN_CNT);
  int open = 0;
  for (;;) {
    bool found = false;
    for (int i = 0; i < live; ++i) {
      if (st.TOKEN[i] == "(") {
        open = i + 1;
      } else if (st.TOKEN[i] == ")") {
        const int s = open, e = i - 1;
        MulDiv(st, s, e);
        if (!st.ERR_MSG.empty()) return;
        AddSub(st, s, e);
        if (!st.ERR_MSG.empty()) return;
        if (s == 0) {
          st.ERR_MSG = kMsgBadExpression;
          return;
        }
        st.TOKEN[s - 1].clear();
        st.TOKEN[e + 1].clear();
        found = true;
        break;
      }
    }
    Compact(st, 0, live - 1);
    if (!found) return;
  }
}

// passedEveryPass, when given, tells whether the answer got through every pass, so that only
// the last step, which judges what is left, can still refuse it.
inline std::string Evaluate(PuzzleState& st, std::string_view text,
                            bool* passedEveryPass = nullptr) {
  if (passedEveryPass) *passedEveryPass = false;
  std::string answer;
  for (char ch : text)
    if (ch != ' ') answer += ch;
  st.ERR_MSG.clear();
  SplitTokens(st, answer);
  if (!st.ERR_MSG.empty()) return {};
  CheckDigits(st);
  if (!st.ERR_MSG.empty()) return {};
  CheckParens(st);
  if (!st.ERR_MSG.empty()) return {};
  Parens(st);
  if (!st.ERR_MSG.empty()) return {};
  const int live = static_cast<int>(st.TOKEN_CNT);
  MulDiv(st, 0, live - 1);
  if (!st.ERR_MSG.empty()) return {};
  AddSub(st, 0, live - 1);
  if (!st.ERR_MSG.empty()) return {};
  if (passedEveryPass) *passedEveryPass = true;
  // Judged only when exactly one slot is left and it holds a number.
  std::vector<int> left;
  for (int i = 0; i < live; ++i)
    if (!st.TOKEN[i].empty()) left.push_back(i);
  if (left.size() != 1 || !IsNumeric(st.TOKEN[left[0]])) {
    st.ERR_MSG = kMsgBadExpression;
    return {};
  }
  return st.TOKEN[left[0]];
}

}  // namespace zunoria::reference
