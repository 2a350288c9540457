#include "game/solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <unordered_set>

#include "game/normal_form.h"
#include "info/game_facts.h"

namespace zunoria {
namespace {

// One node of an expression being built: a digit, or an operator over two earlier nodes.
struct Node {
  std::int64_t value;
  char op;  // 0 for a digit
  char digit;
  std::uint8_t left, right;
};

// Every expression over the question's digits, built by combining two of the expressions at
// hand until one is left. The nodes sit on a stack that never holds more than the seven of one
// expression; the text is written only for an expression worth 10.
class Search {
 public:
  explicit Search(const std::array<char, kDigitCount>& digits) {
    for (std::size_t k = 0; k < kDigitCount; ++k) {
      nodes_[k] = {digits[k] - '0', 0, digits[k], 0, 0};
      live_[k] = static_cast<std::uint8_t>(k);
    }
    used_ = kDigitCount;
  }

  std::vector<std::string> Run() {
    Combine(kDigitCount);
    return std::move(found_);
  }

 private:
  static constexpr std::size_t kMaxNodes = 2 * kDigitCount - 1;

  static constexpr int Level(char op) { return op == 0 ? 3 : op == '+' || op == '-' ? 1 : 2; }

  // The value of a op b as the game computes it; false where the game refuses (a division by
  // zero or with a remainder).
  static bool Apply(std::int64_t a, char op, std::int64_t b, std::int64_t& out) {
    switch (op) {
      case '+':
        out = a + b;
        return true;
      case '-':
        out = a - b;
        return true;
      case '*':
        out = a * b;
        return true;
      default:
        if (b == 0 || a % b != 0) return false;
        out = a / b;
        return true;
    }
  }

  void Combine(std::size_t count) {
    if (count == 1) {
      if (nodes_[live_[0]].value == facts::kTarget) {
        std::string text;
        Write(live_[0], text);
        found_.push_back(std::move(text));
      }
      return;
    }
    const std::array<std::uint8_t, kDigitCount> saved = live_;
    for (std::size_t i = 0; i < count; ++i) {
      for (std::size_t j = 0; j < count; ++j) {
        if (i == j) continue;
        // The others move to the front and the new node takes the last place.
        std::size_t rest = 0;
        for (std::size_t k = 0; k < count; ++k) {
          if (k != i && k != j) live_[rest++] = saved[k];
        }
        const Node& a = nodes_[saved[i]];
        const Node& b = nodes_[saved[j]];
        for (const char op : {'+', '-', '*', '/'}) {
          std::int64_t value;
          if (!Apply(a.value, op, b.value, value)) continue;
          nodes_[used_] = {value, op, 0, saved[i], saved[j]};
          live_[rest] = static_cast<std::uint8_t>(used_);
          ++used_;
          Combine(count - 1);
          --used_;
        }
      }
    }
    live_ = saved;
  }

  // The text with only the parentheses the game's order of operations needs: it works left to
  // right within a level, so a right operand of the same level keeps its parentheses and a
  // left one does not.
  void Write(std::uint8_t index, std::string& text) const {
    const Node& node = nodes_[index];
    if (node.op == 0) {
      text += node.digit;
      return;
    }
    const int level = Level(node.op);
    const bool wrapLeft = Level(nodes_[node.left].op) < level;
    const bool wrapRight = Level(nodes_[node.right].op) <= level;
    if (wrapLeft) text += '(';
    Write(node.left, text);
    if (wrapLeft) text += ')';
    text += node.op;
    if (wrapRight) text += '(';
    Write(node.right, text);
    if (wrapRight) text += ')';
  }

  std::array<Node, kMaxNodes> nodes_{};
  std::array<std::uint8_t, kDigitCount> live_{};
  std::size_t used_ = 0;
  std::vector<std::string> found_;
};

bool Accepted(PuzzleState& scratch, std::string_view answer) {
  return CheckAnswer(scratch, answer, false).focus == FocusTarget::NextButton;
}

// Every text that makes 10, simplest first: the texts are written with only the parentheses the
// game's order of operations needs, so no other way of writing the same expression is simpler.
std::vector<std::string> SimplestFirst(const PuzzleState& state) {
  std::array<char, kDigitCount> digits;
  for (std::size_t k = 0; k < kDigitCount; ++k) {
    const std::string& digit = state.DIGIT[k];
    if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9') return {};
    digits[k] = digit[0];
  }
  std::vector<std::string> texts = Search(digits).Run();
  const auto key = [](const std::string& text) {
    return std::make_tuple(std::count(text.begin(), text.end(), '('), text.size(),
                           std::string_view(text));
  };
  std::sort(texts.begin(), texts.end(),
            [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
  // The same expression comes out once for each order in which its parts were combined, and
  // once for each of a repeated digit's places.
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

// Taken simplest first, the first text of each class that may show it is the one the class
// shows, and the classes come out in the order of those texts. A class with a factor worth 1
// shows it once, last (6+8-4*1), so that the rest reads as the idea it is.
template <typename Take>
void EachClass(const PuzzleState& state, Take take) {
  PuzzleState scratch;
  scratch.DIGIT = state.DIGIT;
  std::unordered_set<std::string> forms;
  for (std::string& text : SimplestFirst(state)) {
    AnswerForm form = ReadAnswerForm(text);
    if (form.form.empty() || (form.hasFactorOne && !form.factorOneLast)) continue;
    if (forms.contains(form.form) || !Accepted(scratch, text)) continue;
    forms.insert(form.form);
    Answer answer{std::move(text), std::move(form.form), form.restLength};
    if (!take(std::move(answer))) return;
  }
}

}  // namespace

std::vector<Answer> FindAnswerClasses(const PuzzleState& state) {
  std::vector<Answer> answers;
  EachClass(state, [&](Answer answer) {
    answers.push_back(std::move(answer));
    return true;
  });
  return answers;
}

std::vector<std::string> FindAnswers(const PuzzleState& state) {
  std::vector<std::string> texts;
  for (Answer& answer : FindAnswerClasses(state)) texts.push_back(std::move(answer.text));
  return texts;
}

std::vector<std::string> FindEveryAnswerText(const PuzzleState& state) {
  PuzzleState scratch;
  scratch.DIGIT = state.DIGIT;
  std::vector<std::string> texts = SimplestFirst(state);
  std::erase_if(texts, [&](const std::string& text) { return !Accepted(scratch, text); });
  return texts;
}

std::string SimplestAnswer(const PuzzleState& state) {
  std::string simplest;
  EachClass(state, [&](Answer answer) {
    simplest = std::move(answer.text);
    return false;
  });
  return simplest;
}

}  // namespace zunoria
