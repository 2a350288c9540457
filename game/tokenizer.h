#pragma once

#include <string_view>

namespace zunoria {

struct PuzzleState;

// True for the six characters that cut an answer into tokens: * / + - ( )
constexpr bool IsOperatorChar(char ch) noexcept {
  // All six lie in '(' .. '/', so one range test rules out nearly every other character.
  constexpr unsigned kOperators = 1u << ('*' - '(') | 1u << ('/' - '(') | 1u << ('+' - '(') |
                                  1u << ('-' - '(') | 1u << 0 | 1u << (')' - '(');
  const unsigned offset = static_cast<unsigned char>(ch) - static_cast<unsigned>('(');
  return offset < 8 && (kOperators >> offset & 1u);
}

// Cuts an answer (spaces already removed) into TOKEN and sets TOKEN_CNT. An answer that needs
// more slots than the table has is refused through ERR_MSG.
void SplitTokens(PuzzleState& state, std::string_view text);

// Refuses an answer whose numbers are not exactly the four question digits, each as often as
// the question holds it.
void CheckDigits(PuzzleState& state);

// Refuses an answer with different counts of "(" and ")"; clears ERR_MSG when they match.
void CheckParens(PuzzleState& state);

}  // namespace zunoria
