#include "game/solver.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_set>

#include "game/normal_form.h"

namespace zunoria {
namespace {

// An expression built so far: its value under the game's rules and its text with only the
// parentheses that the game's order of operations needs.
struct Term {
  std::int64_t value;
  std::string text;
  int precedence;  // 1 for + and -, 2 for * and /, 3 for a bare digit
};

constexpr int Precedence(char op) { return op == '+' || op == '-' ? 1 : 2; }

// Combines a and b with op as the game evaluates them; false where the game refuses
// (a division by zero or with a remainder).
bool Combine(const Term& a, char op, const Term& b, Term& out) {
  switch (op) {
    case '+':
      out.value = a.value + b.value;
      break;
    case '-':
      out.value = a.value - b.value;
      break;
    case '*':
      out.value = a.value * b.value;
      break;
    default:
      if (b.value == 0 || a.value % b.value != 0) return false;
      out.value = a.value / b.value;
  }
  const int precedence = Precedence(op);
  // The game works left to right within a level, so a right operand of the same level needs
  // its parentheses; a left one does not.
  const bool wrapLeft = a.precedence < precedence;
  const bool wrapRight = b.precedence <= precedence;
  out.text.clear();
  if (wrapLeft) out.text += '(';
  out.text += a.text;
  if (wrapLeft) out.text += ')';
  out.text += op;
  if (wrapRight) out.text += '(';
  out.text += b.text;
  if (wrapRight) out.text += ')';
  out.precedence = precedence;
  return true;
}

void Search(std::vector<Term>& terms, std::set<std::string>& found) {
  if (terms.size() == 1) {
    if (terms[0].value == 10) found.insert(terms[0].text);
    return;
  }
  for (std::size_t i = 0; i < terms.size(); ++i) {
    for (std::size_t j = 0; j < terms.size(); ++j) {
      if (i == j) continue;
      std::vector<Term> rest;
      rest.reserve(terms.size() - 1);
      for (std::size_t k = 0; k < terms.size(); ++k) {
        if (k != i && k != j) rest.push_back(terms[k]);
      }
      for (char op : {'+', '-', '*', '/'}) {
        Term combined;
        if (!Combine(terms[i], op, terms[j], combined)) continue;
        rest.push_back(std::move(combined));
        Search(rest, found);
        rest.pop_back();
      }
    }
  }
}

bool Accepted(PuzzleState& scratch, std::string_view answer) {
  return CheckAnswer(scratch, answer, false).focus == FocusTarget::NextButton;
}

// Every text that makes 10, simplest first: the texts are written with only the parentheses the
// game's order of operations needs, so no other way of writing the same expression is simpler.
std::vector<std::string> SimplestFirst(const PuzzleState& state) {
  std::vector<Term> terms;
  for (const std::string& digit : state.DIGIT) {
    if (digit.size() != 1 || digit[0] < '1' || digit[0] > '9') return {};
    terms.push_back({digit[0] - '0', digit, 3});
  }
  std::set<std::string> found;
  Search(terms, found);
  std::vector<std::string> texts(found.begin(), found.end());
  const auto key = [](const std::string& text) {
    return std::make_tuple(std::count(text.begin(), text.end(), '('), text.size(),
                           std::string_view(text));
  };
  std::sort(texts.begin(), texts.end(),
            [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
  return texts;
}

}  // namespace

std::vector<std::string> FindAnswers(const PuzzleState& state) {
  PuzzleState scratch;
  scratch.DIGIT = state.DIGIT;
  std::vector<std::string> answers;
  std::unordered_set<std::string> forms;
  // Taken simplest first, the first text of each normal form is the one its class shows, and
  // the classes come out in the order of those texts.
  for (std::string& text : SimplestFirst(state)) {
    std::string form = NormalForm(text);
    if (forms.contains(form) || !Accepted(scratch, text)) continue;
    forms.insert(std::move(form));
    answers.push_back(std::move(text));
  }
  return answers;
}

std::string SimplestAnswer(const PuzzleState& state) {
  PuzzleState scratch;
  scratch.DIGIT = state.DIGIT;
  for (std::string& text : SimplestFirst(state)) {
    if (Accepted(scratch, text)) return std::move(text);
  }
  return {};
}

}  // namespace zunoria
