#include "game/hint.h"

#include "game/solver.h"

namespace zunoria {
namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The operation at op with the numbers on both sides of it, or empty when a side has none.
std::string StepAt(std::string_view text, std::size_t op) {
  std::size_t begin = op;
  while (begin > 0 && IsDigit(text[begin - 1])) --begin;
  std::size_t end = op + 1;
  while (end < text.size() && IsDigit(text[end])) ++end;
  if (begin == op || end == op + 1) return {};
  return std::string(text.substr(begin, end - begin));
}

}  // namespace

std::string FirstStep(std::string_view answer) {
  std::string text(answer);
  for (;;) {
    // As the game scans: the first ")" closes the last "(" before it.
    const std::size_t close = text.find(')');
    std::size_t open = 0;
    std::size_t end = text.size();
    if (close != std::string::npos) {
      const std::size_t before = text.rfind('(', close);
      if (before == std::string::npos) return {};
      open = before + 1;
      end = close;
    }
    const std::string_view group = std::string_view(text).substr(open, end - open);
    std::size_t op = group.find_first_of("*/");
    if (op == std::string_view::npos) op = group.find_first_of("+-");
    if (op != std::string_view::npos) return StepAt(text, open + op);
    // A group without an operation, such as (7), only drops its parentheses.
    if (close == std::string::npos) return {};
    text.erase(close, 1);
    text.erase(open - 1, 1);
  }
}

std::string HintStep(const PuzzleState& state) { return FirstStep(SimplestAnswer(state)); }

}  // namespace zunoria
