#include "game/normal_form.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zunoria {
namespace {

// A part of an answer. A number stands for itself; a chain keeps its signed terms or marked
// factors, each already in normal form, unsorted until the chain is written out.
struct Part {
  enum class Kind { Number, Sum, Product } kind = Kind::Number;
  std::string number;
  std::vector<std::string> items;  // "+x" / "-x" in a sum, "*x" / "/x" in a product
};

std::string Written(Part part) {
  if (part.kind == Part::Kind::Number) return std::move(part.number);
  std::sort(part.items.begin(), part.items.end());
  std::string text(1, part.kind == Part::Kind::Sum ? '[' : '{');
  for (std::size_t k = 0; k < part.items.size(); ++k) {
    if (k > 0) text += ',';
    text += part.items[k];
  }
  text += part.kind == Part::Kind::Sum ? ']' : '}';
  return text;
}

// Adds operand to the chain with the operator op in front of it. An operand that is itself a
// chain of the same kind, in parentheses, melts into this one, its signs or marks turned over
// when op is - or /.
void Join(Part& chain, char op, Part operand) {
  const Part::Kind kind = chain.kind;
  const char plain = kind == Part::Kind::Sum ? '+' : '*';
  if (operand.kind != kind) {
    chain.items.push_back(op + Written(std::move(operand)));
    return;
  }
  for (std::string& item : operand.items) {
    if (op != plain) item[0] = item[0] == plain ? op : plain;
    chain.items.push_back(std::move(item));
  }
}

// A recursive descent over the answer in the game's order of operations: * and / before + and
// -, each level from left to right, parentheses first.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Read(Part& out) {
    if (!Sum(out, 0)) return false;
    return at_ == text_.size();
  }

 private:
  // Nesting deeper than any answer anyone types is refused rather than left to the stack.
  static constexpr int kMaxDepth = 200;

  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  bool Sum(Part& out, int depth) {
    Part first;
    if (!Product(first, depth)) return false;
    if (Peek() != '+' && Peek() != '-') {
      out = std::move(first);
      return true;
    }
    Part chain;
    chain.kind = Part::Kind::Sum;
    Join(chain, '+', std::move(first));
    while (Peek() == '+' || Peek() == '-') {
      const char op = text_[at_++];
      Part next;
      if (!Product(next, depth)) return false;
      Join(chain, op, std::move(next));
    }
    out = std::move(chain);
    return true;
  }

  bool Product(Part& out, int depth) {
    Part first;
    if (!Primary(first, depth)) return false;
    if (Peek() != '*' && Peek() != '/') {
      out = std::move(first);
      return true;
    }
    Part chain;
    chain.kind = Part::Kind::Product;
    Join(chain, '*', std::move(first));
    while (Peek() == '*' || Peek() == '/') {
      const char op = text_[at_++];
      Part next;
      if (!Primary(next, depth)) return false;
      Join(chain, op, std::move(next));
    }
    out = std::move(chain);
    return true;
  }

  bool Primary(Part& out, int depth) {
    if (Peek() == '(') {
      if (depth >= kMaxDepth) return false;
      ++at_;
      if (!Sum(out, depth + 1) || Peek() != ')') return false;
      ++at_;
      return true;
    }
    const std::size_t start = at_;
    while (Peek() >= '0' && Peek() <= '9') ++at_;
    if (at_ == start) return false;
    out = Part{};
    out.number = std::string(text_.substr(start, at_ - start));
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::string NormalForm(std::string_view answer) {
  Part whole;
  if (!Reader(answer).Read(whole)) return {};
  return Written(std::move(whole));
}

}  // namespace zunoria
