#pragma once

#include <string_view>

namespace zunoria {

struct PuzzleState;

// True for the six characters that cut an answer into tokens: * / + - ( )
constexpr bool IsOperatorChar(char ch) noexcept {
  return ch == '*' || ch == '/' || ch == '+' || ch == '-' || ch == '(' || ch == ')';
}

// Cuts an answer (spaces already removed) into TOKEN and sets TOKEN_CNT. An answer that needs
// more slots than the table has is refused through ERR_MSG.
void SplitTokens(PuzzleState& state, std::string_view text);

// Refuses an answer whose numbers are not exactly the four question digits.
void CheckDigits(PuzzleState& state);

// Refuses an answer with different counts of "(" and ")".
void CheckParens(PuzzleState& state);

}  // namespace zunoria
