#include "game/normal_form.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/exact_arithmetic.h"

namespace zunoria {
namespace {

// A part of an answer: a number, or a chain of signed terms or of marked factors. A chain read
// through parentheses holds the items of the chain inside, their signs or marks turned over
// where a - or / stands in front of the parentheses.
struct Part {
  enum class Kind { Number, Sum, Product } kind = Kind::Number;
  std::string number;
  std::vector<Part> items;
  bool inverse = false;  // subtracted in its sum, divided in its product
  bool negated = false;  // a product whose factors were turned round an odd number of times
  std::int64_t value = 0;
  std::size_t begin = 0, end = 0;  // where it stands in the answer, its parentheses included
};

// A factor worth 1 taken out of its product, and where it stood.
struct Unit {
  std::string form;
  std::size_t begin, end;
};

std::string Written(const Part& part) {
  if (part.kind == Part::Kind::Number) return part.number;
  const bool sum = part.kind == Part::Kind::Sum;
  std::vector<std::string> items;
  items.reserve(part.items.size());
  for (const Part& item : part.items) {
    const char mark = sum ? (item.inverse ? '-' : '+') : (item.inverse ? '/' : '*');
    items.push_back(mark + Written(item));
  }
  std::sort(items.begin(), items.end());
  std::string text = part.negated ? "-" : "";
  text += sum ? '[' : '{';
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) text += ',';
    text += items[k];
  }
  text += sum ? ']' : '}';
  return text;
}

void TurnRound(Part& sum) {
  for (Part& term : sum.items) term.inverse = !term.inverse;
  sum.value = -sum.value;
}

Part Normalized(Part part, std::vector<Unit>& units);

// Adds a term, already normalized, to a sum: a sum melts into it, and a product turned round
// gives its sign to the term instead.
void AddTerm(Part& sum, bool inverse, Part term) {
  if (term.kind == Part::Kind::Sum) {
    for (Part& inner : term.items) {
      inner.inverse = inner.inverse != inverse;
      sum.items.push_back(std::move(inner));
    }
    return;
  }
  if (term.kind == Part::Kind::Product && term.negated) {
    term.negated = false;
    term.value = -term.value;
    if (term.items.size() == 1 && !term.items.front().inverse) {
      Part only = std::move(term.items.front());
      term = std::move(only);
    }
    AddTerm(sum, !inverse, std::move(term));
    return;
  }
  term.inverse = inverse;
  sum.items.push_back(std::move(term));
}

Part NormalizedSum(Part sum, std::vector<Unit>& units) {
  Part out;
  out.kind = Part::Kind::Sum;
  out.value = sum.value;
  out.begin = sum.begin;
  out.end = sum.end;
  for (Part& item : sum.items) {
    const bool inverse = item.inverse;
    AddTerm(out, inverse, Normalized(std::move(item), units));
  }
  return out;
}

// The product of factors, none worth 1, turned round when negated; one factor is itself.
Part FromFactors(std::vector<Part> kept, bool negated, const Part& product) {
  if (kept.size() == 1 && !kept.front().inverse) {
    Part only = std::move(kept.front());
    if (!negated) return only;
    if (only.kind == Part::Kind::Sum) {
      TurnRound(only);
      return only;
    }
    Part turned;
    turned.kind = Part::Kind::Product;
    turned.negated = true;
    turned.value = -only.value;
    turned.items.push_back(std::move(only));
    return turned;
  }
  Part out;
  out.kind = Part::Kind::Product;
  out.items = std::move(kept);
  out.negated = negated;
  out.value = product.value;
  out.begin = product.begin;
  out.end = product.end;
  return out;
}

Part NormalizedProduct(Part product, std::vector<Unit>& units) {
  bool negated = false;
  std::vector<Part> kept, ones;
  for (Part& item : product.items) {
    const bool inverse = item.inverse;
    Part factor = Normalized(std::move(item), units);
    factor.inverse = inverse;
    // A difference below zero is turned round; two turns cancel.
    if (factor.kind == Part::Kind::Sum && factor.value < 0) {
      TurnRound(factor);
      negated = !negated;
    }
    (factor.value == 1 ? ones : kept).push_back(std::move(factor));
  }
  if (kept.empty() && !ones.empty()) {
    // Every factor is worth 1: the simplest stands for the product's value.
    std::size_t simplest = 0;
    for (std::size_t k = 1; k < ones.size(); ++k) {
      if (Written(ones[k]) < Written(ones[simplest])) simplest = k;
    }
    kept.push_back(std::move(ones[simplest]));
    kept.back().inverse = false;
    ones.erase(ones.begin() + static_cast<std::ptrdiff_t>(simplest));
  }
  for (const Part& one : ones) units.push_back({Written(one), one.begin, one.end});
  // Multiplying and dividing by the same value is adding and subtracting it: (A*X)/X is
  // A+X-X, as long as something is left to be A.
  std::vector<Part> cancelled;
  for (std::size_t i = 0; i < kept.size() && kept.size() > 2; ++i) {
    if (kept[i].inverse) continue;
    for (std::size_t j = 0; j < kept.size(); ++j) {
      if (!kept[j].inverse || kept[j].value != kept[i].value) continue;
      cancelled.push_back(std::move(kept[i]));
      cancelled.push_back(std::move(kept[j]));
      kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(std::max(i, j)));
      kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(std::min(i, j)));
      i = static_cast<std::size_t>(-1);
      break;
    }
  }
  Part rest = FromFactors(std::move(kept), negated, product);
  if (cancelled.empty()) return rest;
  Part sum;
  sum.kind = Part::Kind::Sum;
  sum.value = product.value;
  AddTerm(sum, false, std::move(rest));
  for (Part& item : cancelled) {
    const bool inverse = item.inverse;
    AddTerm(sum, inverse, std::move(item));
  }
  return sum;
}

Part Normalized(Part part, std::vector<Unit>& units) {
  switch (part.kind) {
    case Part::Kind::Number:
      return part;
    case Part::Kind::Sum:
      return NormalizedSum(std::move(part), units);
    case Part::Kind::Product:
      break;
  }
  return NormalizedProduct(std::move(part), units);
}

// Adds operand to the chain with op in front of it; a chain of the same kind, which only comes
// from parentheses, melts into it.
bool Join(Part& chain, char op, Part operand) {
  const bool inverse = op == '-' || op == '/';
  if (chain.items.empty()) {
    chain.value = operand.value;
    chain.begin = operand.begin;
  } else if (!ExactOperation(chain.value, op, operand.value, chain.value)) {
    return false;
  }
  chain.end = operand.end;
  if (operand.kind != chain.kind) {
    operand.inverse = inverse;
    chain.items.push_back(std::move(operand));
    return true;
  }
  for (Part& item : operand.items) {
    item.inverse = item.inverse != inverse;
    chain.items.push_back(std::move(item));
  }
  return true;
}

// A recursive descent over the answer in the game's order of operations: * and / before + and
// -, each level from left to right, parentheses first.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Read(Part& out) {
    if (!Chain(out, 0, Part::Kind::Sum)) return false;
    return at_ == text_.size();
  }

 private:
  // Nesting deeper than any answer anyone types is refused rather than left to the stack.
  static constexpr int kMaxDepth = 200;

  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  bool Operand(Part& out, int depth, Part::Kind kind) {
    return kind == Part::Kind::Sum ? Chain(out, depth, Part::Kind::Product) : Primary(out, depth);
  }

  bool Chain(Part& out, int depth, Part::Kind kind) {
    const bool sum = kind == Part::Kind::Sum;
    const auto joins = [&] {
      return sum ? Peek() == '+' || Peek() == '-' : Peek() == '*' || Peek() == '/';
    };
    Part first;
    if (!Operand(first, depth, kind)) return false;
    if (!joins()) {
      out = std::move(first);
      return true;
    }
    Part chain;
    chain.kind = kind;
    if (!Join(chain, sum ? '+' : '*', std::move(first))) return false;
    while (joins()) {
      const char op = text_[at_++];
      Part next;
      if (!Operand(next, depth, kind) || !Join(chain, op, std::move(next))) return false;
    }
    out = std::move(chain);
    return true;
  }

  bool Primary(Part& out, int depth) {
    const std::size_t start = at_;
    if (Peek() == '(') {
      if (depth >= kMaxDepth) return false;
      ++at_;
      if (!Chain(out, depth + 1, Part::Kind::Sum) || Peek() != ')') return false;
      ++at_;
      out.begin = start;
      out.end = at_;
      return true;
    }
    std::int64_t value = 0;
    while (Peek() >= '0' && Peek() <= '9') {
      if (!AppendDigit(value, Peek() - '0')) return false;
      ++at_;
    }
    if (at_ == start) return false;
    out = Part{};
    out.number = std::string(text_.substr(start, at_ - start));
    out.value = value;
    out.begin = start;
    out.end = at_;
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

AnswerForm ReadAnswerForm(std::string_view answer) {
  AnswerForm result{{}, false, false, answer.size()};
  Part whole;
  if (!Reader(answer).Read(whole)) return result;
  std::vector<Unit> units;
  result.form = Written(Normalized(std::move(whole), units));
  std::sort(units.begin(), units.end(),
            [](const Unit& a, const Unit& b) { return a.form < b.form; });
  for (const Unit& unit : units) result.form += ';' + unit.form;
  result.hasFactorOne = !units.empty();
  const Unit* last = units.size() == 1 ? &units.front() : nullptr;
  if (last && last->end == answer.size() && last->begin > 0 && answer[last->begin - 1] == '*') {
    result.factorOneLast = true;
    result.restLength = last->begin - 1;
  }
  return result;
}

std::string NormalForm(std::string_view answer) { return ReadAnswerForm(answer).form; }

}  // namespace zunoria
