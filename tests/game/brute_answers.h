// The tests' own search for answers, apart from the solver's.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "info/game_facts.h"

namespace zunoria::brute {

// The test's own search and its own reading of the rule, apart from the solver's: every tree
// over every order of the digits, each with its value as the game computes it, its text with
// only the parentheses the game needs, and its class worked out from the tree itself.
struct Node {
  char op = 0;  // 0 for a digit
  int digit = 0;
  std::unique_ptr<Node> left, right;
};

inline std::unique_ptr<Node> Leaf(int digit) {
  auto node = std::make_unique<Node>();
  node->digit = digit;
  return node;
}

inline std::unique_ptr<Node> Apply(char op, std::unique_ptr<Node> l, std::unique_ptr<Node> r) {
  auto node = std::make_unique<Node>();
  node->op = op;
  node->left = std::move(l);
  node->right = std::move(r);
  return node;
}

// The value, or nullopt where the game refuses a division.
inline std::optional<long> Value(const Node& n) {
  if (n.op == 0) return n.digit;
  const std::optional<long> a = Value(*n.left), b = Value(*n.right);
  if (!a || !b) return std::nullopt;
  switch (n.op) {
    case '+':
      return *a + *b;
    case '-':
      return *a - *b;
    case '*':
      return *a * *b;
  }
  if (*b == 0 || *a % *b != 0) return std::nullopt;
  return *a / *b;
}

inline int Level(const Node& n) { return n.op == 0 ? 3 : (n.op == '+' || n.op == '-') ? 1 : 2; }

inline std::string Text(const Node& n) {
  if (n.op == 0) return std::to_string(n.digit);
  std::string l = Text(*n.left), r = Text(*n.right);
  if (Level(*n.left) < Level(n)) l = "(" + l + ")";
  if (Level(*n.right) <= Level(n)) r = "(" + r + ")";
  return l + n.op + r;
}

// A part in canonical shape: a digit, or a chain of items each written with its sign ("+x",
// "-x") or mark ("*x", "/x"), and the value. A product may be negated as a whole.
struct Canon {
  char kind = 'n';  // 'n', 's' or 'p'
  std::vector<std::string> items;
  long value = 0;
  bool negated = false;

  std::string Str() const {
    if (kind == 'n') return items.front();
    std::vector<std::string> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    std::string text = negated ? "~" : "";
    text += kind == 's' ? "S(" : "P(";
    for (const std::string& item : sorted) text += item + " ";
    return text + ")";
  }
};

// Appended, not prepended: "+" + text trips GCC 12's -Wrestrict false positive.
inline std::string Marked(char mark, const std::string& text) {
  return std::string(1, mark).append(text);
}

inline std::string Flipped(std::string item) {
  item[0] = item[0] == '+' ? '-' : '+';
  return item;
}

struct Reading {
  const Node* skip = nullptr;  // read as its left operand alone
  std::vector<std::string> units;
};

inline Canon Read(const Node& n, Reading& reading);

// The nodes under n of one level, each with its sign or mark, through the skipped node.
inline void Gather(const Node& n, int level, bool inverse, const Reading& reading,
                   std::vector<std::pair<bool, const Node*>>& out) {
  if (&n == reading.skip) {
    Gather(*n.left, level, inverse, reading, out);
    return;
  }
  if (n.op == 0 || Level(n) != level) {
    out.emplace_back(inverse, &n);
    return;
  }
  Gather(*n.left, level, inverse, reading, out);
  Gather(*n.right, level, inverse != (n.op == '-' || n.op == '/'), reading, out);
}

inline void PutTerm(Canon& sum, bool minus, Canon term) {
  if (term.kind == 's') {
    for (const std::string& item : term.items) sum.items.push_back(minus ? Flipped(item) : item);
    return;
  }
  if (term.kind == 'p' && term.negated) {
    minus = !minus;
    term.negated = false;
    if (term.items.size() == 1 && term.items.front()[0] == '*') {
      sum.items.push_back(Marked(minus ? '-' : '+', term.items.front().substr(1)));
      return;
    }
  }
  sum.items.push_back(Marked(minus ? '-' : '+', term.Str()));
}

inline Canon Read(const Node& start, Reading& reading) {
  const Node& n = &start == reading.skip ? *start.left : start;
  if (n.op == 0) return Canon{'n', {std::to_string(n.digit)}, n.digit, false};
  std::vector<std::pair<bool, const Node*>> parts;
  Gather(n, Level(n), false, reading, parts);
  if (Level(n) == 1) {
    Canon sum{'s', {}, *Value(n), false};
    for (const auto& [minus, part] : parts) PutTerm(sum, minus, Read(*part, reading));
    return sum;
  }
  bool negated = false;
  std::vector<std::pair<bool, Canon>> factors, ones;
  for (const auto& [divided, part] : parts) {
    Canon factor = Read(*part, reading);
    if (factor.kind == 's' && factor.value < 0) {
      for (std::string& item : factor.items) item = Flipped(item);
      factor.value = -factor.value;
      negated = !negated;
    }
    (factor.value == 1 ? ones : factors).emplace_back(divided, std::move(factor));
  }
  if (factors.empty()) {
    const auto simplest = std::min_element(
        ones.begin(), ones.end(), [](auto& x, auto& y) { return x.second.Str() < y.second.Str(); });
    factors.emplace_back(false, simplest->second);
    ones.erase(simplest);
  }
  for (const auto& one : ones) reading.units.push_back(one.second.Str());
  // x*y/y reads as x+y-y.
  std::vector<std::pair<bool, Canon>> cancelled;
  for (bool again = true; again && factors.size() > 2;) {
    again = false;
    for (auto times = factors.begin(); times != factors.end() && !again; ++times) {
      for (auto by = factors.begin(); by != factors.end() && !again; ++by) {
        if (times->first || !by->first || times->second.value != by->second.value) continue;
        cancelled.emplace_back(false, times->second);
        cancelled.emplace_back(true, by->second);
        factors.erase(std::max(times, by));
        factors.erase(std::min(times, by));
        again = true;
      }
    }
  }
  Canon product{'p', {}, *Value(n), negated};
  if (factors.size() == 1 && !factors.front().first) {
    product = factors.front().second;
    if (negated && product.kind == 's') {
      for (std::string& item : product.items) item = Flipped(item);
      product.value = -product.value;
    } else if (negated) {
      product = Canon{'p', {Marked('*', product.Str())}, -product.value, true};
    }
  } else {
    for (const auto& [divided, factor] : factors) {
      product.items.push_back(Marked(divided ? '/' : '*', factor.Str()));
    }
  }
  if (cancelled.empty()) return product;
  Canon sum{'s', {}, *Value(n), false};
  PutTerm(sum, false, product);
  for (const auto& [minus, item] : cancelled) PutTerm(sum, minus, item);
  return sum;
}

inline std::string Key(const Node& tree, const Node* skip = nullptr) {
  Reading reading{skip, {}};
  std::string key = Read(tree, reading).Str();
  std::sort(reading.units.begin(), reading.units.end());
  for (const std::string& unit : reading.units) key += " & " + unit;
  return key;
}

inline bool HasUnits(const Node& tree) { return Key(tree).find(" & ") != std::string::npos; }

// Whether the tree writes its factor worth 1 last: its rightmost product ends in "*" a part
// worth 1, and without that factor it is the rest of its class.
inline bool FactorOneLast(const Node& tree) {
  const Node* n = &tree;
  while (n->op == '+' || n->op == '-') n = n->right.get();
  if (n->op != '*' || Value(*n->right) != 1) return false;
  const std::string rest = Key(tree, n);
  if (rest.find(" & ") != std::string::npos) return false;
  Reading unit;
  return rest + " & " + Read(*n->right, unit).Str() == Key(tree);
}

// Each of the five shapes of a tree with four leaves, filled with digits and operators.
inline std::vector<std::unique_ptr<Node>> Trees(const std::array<int, 4>& d,
                                                const std::array<char, 3>& o) {
  const auto L = [&](int k) { return Leaf(d[k]); };
  std::vector<std::unique_ptr<Node>> trees;
  trees.push_back(Apply(o[2], Apply(o[1], Apply(o[0], L(0), L(1)), L(2)), L(3)));
  trees.push_back(Apply(o[2], Apply(o[0], L(0), Apply(o[1], L(1), L(2))), L(3)));
  trees.push_back(Apply(o[1], Apply(o[0], L(0), L(1)), Apply(o[2], L(2), L(3))));
  trees.push_back(Apply(o[0], L(0), Apply(o[2], Apply(o[1], L(1), L(2)), L(3))));
  trees.push_back(Apply(o[0], L(0), Apply(o[1], L(1), Apply(o[2], L(2), L(3)))));
  return trees;
}

using Simplicity = std::tuple<long, std::size_t, std::string>;

inline Simplicity Rank(const std::string& text) {
  return {std::count(text.begin(), text.end(), '('), text.size(), text};
}

// Every tree worth 10 over every order of the digits, each handed to visit.
template <typename Visit>
void EachTreeWorthTen(const std::string& question, Visit visit) {
  std::array<int, 4> digits;
  for (int k = 0; k < 4; ++k) digits[k] = question[k] - '0';
  std::sort(digits.begin(), digits.end());
  const std::string ops = "+-*/";
  do {
    for (char o0 : ops)
      for (char o1 : ops)
        for (char o2 : ops)
          for (const auto& tree : Trees(digits, {o0, o1, o2})) {
            if (Value(*tree) == facts::kTarget) visit(*tree);
          }
  } while (std::next_permutation(digits.begin(), digits.end()));
}

// One text per class, the simplest of those that may show it, in the order of those texts.
inline std::vector<std::string> Answers(const std::string& question) {
  std::map<std::string, Simplicity> classes;
  EachTreeWorthTen(question, [&](const Node& tree) {
    if (HasUnits(tree) && !FactorOneLast(tree)) return;
    const Simplicity rank = Rank(Text(tree));
    auto [it, fresh] = classes.emplace(Key(tree), rank);
    if (!fresh) it->second = std::min(it->second, rank);
  });
  std::vector<Simplicity> ranks;
  for (const auto& [form, rank] : classes) ranks.push_back(rank);
  std::sort(ranks.begin(), ranks.end());
  std::vector<std::string> texts;
  for (const Simplicity& rank : ranks) texts.push_back(std::get<2>(rank));
  return texts;
}

// One way of writing an answer: an expression tree worth 10, with only the parentheses the game
// needs, the values it works out on the way and whether it multiplies or divides.
struct Spelling {
  std::string text;
  bool mulDiv = false;
  long largest = 0;  // the largest value of any operation
};

inline bool MulDiv(const Node& n) {
  if (n.op == 0) return false;
  return n.op == '*' || n.op == '/' || MulDiv(*n.left) || MulDiv(*n.right);
}

inline long Largest(const Node& n) {
  if (n.op == 0) return 0;
  return std::max({*Value(n), Largest(*n.left), Largest(*n.right)});
}

// Every tree worth 10 over the digits, whatever class it is in, by its text.
inline std::map<std::string, Spelling> Spellings(const std::string& question) {
  std::map<std::string, Spelling> spellings;
  EachTreeWorthTen(question, [&](const Node& tree) {
    const std::string text = Text(tree);
    spellings[text] = {text, MulDiv(tree), Largest(tree)};
  });
  return spellings;
}

}  // namespace zunoria::brute
