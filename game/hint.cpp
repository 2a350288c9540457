#include "game/hint.h"

#include <variant>

#include "game/exact_arithmetic.h"
#include "game/normal_form.h"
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

// A number, or an operator or parenthesis as its character.
using Token = std::variant<std::int64_t, char>;

std::string Number(std::int64_t value) {
  if (value >= 0) return std::to_string(value);
  // Appended, not prepended: "(" + text trips GCC 12's -Wrestrict false positive.
  std::string text = "(";
  return text.append(std::to_string(value)).append(")");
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

std::vector<Step> Steps(std::string_view answer) {
  std::vector<Token> tokens;
  for (std::size_t at = 0; at < answer.size();) {
    if (!IsDigit(answer[at])) {
      tokens.emplace_back(answer[at++]);
      continue;
    }
    std::int64_t value = 0;
    for (; at < answer.size() && IsDigit(answer[at]); ++at) {
      if (!AppendDigit(value, answer[at] - '0')) return {};
    }
    tokens.emplace_back(value);
  }
  const auto is = [&](std::size_t k, char ch) {
    return k < tokens.size() && std::holds_alternative<char>(tokens[k]) &&
           std::get<char>(tokens[k]) == ch;
  };
  const auto number = [&](std::size_t k) {
    return k < tokens.size() && std::holds_alternative<std::int64_t>(tokens[k]);
  };
  std::vector<Step> steps;
  for (;;) {
    // The same order as FirstStep: the group whose ")" comes first, inside it * and / first.
    std::size_t open = 0, close = tokens.size();
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      if (is(k, ')')) {
        close = k;
        break;
      }
      if (is(k, '(')) open = k + 1;
    }
    if (close == tokens.size()) open = 0;
    std::size_t op = close;
    for (const char* level : {"*/", "+-"}) {
      for (std::size_t k = open; k < close && op == close; ++k) {
        if (is(k, level[0]) || is(k, level[1])) op = k;
      }
      if (op != close) break;
    }
    if (op == close) {
      if (close - open != 1 || !number(open)) return {};
      if (close == tokens.size()) return steps;
      if (open == 0) return {};
      // A group worked out to one number drops its parentheses.
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(close));
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(open - 1));
      continue;
    }
    if (op == 0 || !number(op - 1) || !number(op + 1)) return {};
    Step step{std::get<std::int64_t>(tokens[op - 1]), std::get<char>(tokens[op]),
              std::get<std::int64_t>(tokens[op + 1]), 0};
    if (!ExactOperation(step.left, step.op, step.right, step.value)) return {};
    steps.push_back(step);
    tokens[op - 1] = step.value;
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(op),
                 tokens.begin() + static_cast<std::ptrdiff_t>(op + 2));
  }
}

std::string StepText(const Step& step) { return Number(step.left) + step.op + Number(step.right); }

namespace {

// The steps of the simplest answer without its factor worth 1, which does no work: the whole
// answer on the last rung shows it.
std::vector<Step> RestSteps(const std::string& answer) {
  return Steps(std::string_view(answer).substr(0, ReadAnswerForm(answer).restLength));
}

}  // namespace

HintPlan PlanHints(const PuzzleState& state) {
  std::string answer = SimplestAnswer(state);
  if (answer.empty()) return {};
  std::vector<Step> steps = RestSteps(answer);
  return {std::move(steps), std::move(answer)};
}

std::vector<std::string> HintLadder(const PuzzleState& state) {
  // A plain name, not a structured binding: the fuzzers' compiler lets no lambda capture one.
  const HintPlan plan = PlanHints(state);
  const std::vector<Step>& steps = plan.steps;
  const std::string& answer = plan.answer;
  if (answer.empty()) return {};
  const auto done = [&](std::size_t k) {
    return StepText(steps[k]) + " = " + std::to_string(steps[k].value) + "。";
  };
  std::vector<std::string> ladder;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const std::string step = StepText(steps[k]);
    ladder.push_back((k == 0 ? "まず " : done(k - 1) + "つぎに ") + step + " を計算してみましょう");
  }
  ladder.push_back((steps.empty() ? std::string() : done(steps.size() - 1)) +
                   "答えのひとつ: " + answer);
  return ladder;
}

std::string HintStep(const PuzzleState& state) {
  const std::vector<Step> steps = RestSteps(SimplestAnswer(state));
  return steps.empty() ? std::string() : StepText(steps.front());
}

HintClimb::Rung HintClimb::Next(const PuzzleState& state) {
  if (state.DIGIT != question_ || ladder_.empty()) {
    question_ = state.DIGIT;
    ladder_ = HintLadder(state);
    plan_ = PlanHints(state);
    shown_ = 0;
  }
  if (ladder_.empty()) return {{}, 0, 0, {}};
  if (shown_ < ladder_.size()) ++shown_;
  return {ladder_[shown_ - 1], shown_, ladder_.size(), plan_};
}

void HintClimb::Restart() {
  question_ = {};
  ladder_.clear();
  plan_ = {};
  shown_ = 0;
}

}  // namespace zunoria
