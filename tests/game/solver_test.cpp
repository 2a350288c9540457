#include "game/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "game/normal_form.h"
#include "tests/game/test_support.h"

namespace zunoria {
namespace {

using testing::WithQuestion;

// Every listed answer is judged 正解 by the game's own check, and no two are the same answer.
TEST(SolverTest, EveryQuestionButOneHasAnswersTheGameAccepts) {
  std::vector<std::string> unsolvable;
  for (char a = '1'; a <= '9'; ++a) {
    for (char b = a + 1; b <= '9'; ++b) {
      for (char c = b + 1; c <= '9'; ++c) {
        for (char d = c + 1; d <= '9'; ++d) {
          const std::string digits{a, b, c, d};
          PuzzleState state = WithQuestion(digits);
          const std::vector<std::string> answers = FindAnswers(state);
          if (answers.empty()) unsolvable.push_back(digits);
          std::set<std::string> seen;
          for (const std::string& answer : answers) {
            EXPECT_TRUE(seen.insert(NormalForm(answer)).second) << digits << " repeats " << answer;
            EXPECT_EQ(CheckAnswer(state, answer, false).verdict, kVerdictCorrect)
                << digits << ": " << answer;
          }
        }
      }
    }
  }
  EXPECT_EQ(unsolvable, std::vector<std::string>{"3478"});
}

TEST(SolverTest, SimplestFirstInAStableOrder) {
  PuzzleState state = WithQuestion("7231");
  const std::vector<std::string> answers = FindAnswers(state);
  ASSERT_FALSE(answers.empty());
  const auto parens = [](const std::string& s) { return std::count(s.begin(), s.end(), '('); };
  EXPECT_EQ(answers.front(), "2*7-1-3");
  EXPECT_TRUE(std::is_sorted(
      answers.begin(), answers.end(), [&](const std::string& x, const std::string& y) {
        return parens(x) < parens(y) || (parens(x) == parens(y) && x.size() < y.size());
      }));
  std::set<std::string> forms;
  for (const std::string& answer : answers) forms.insert(NormalForm(answer));
  EXPECT_TRUE(forms.contains(NormalForm("(3-1)*(7-2)")));
  // 7*2-3-1 and 7*2-(3+1) are 2*7-1-3 written another way.
  EXPECT_EQ(std::find(answers.begin(), answers.end(), "7*2-3-1"), answers.end());
  EXPECT_EQ(std::find(answers.begin(), answers.end(), "7*2-(3+1)"), answers.end());
  EXPECT_EQ(FindAnswers(state), answers);  // a stable order
}

// Which answers a question has, each given in any spelling of it.
struct ClassesCase {
  const char* name;
  const char* question;
  std::vector<const char*> answers;
};

void PrintTo(const ClassesCase& c, std::ostream* os) { *os << c.question; }

class SolverClassesTest : public ::testing::TestWithParam<ClassesCase> {};

TEST_P(SolverClassesTest, EssentiallyDifferentAnswers) {
  const ClassesCase& c = GetParam();
  std::set<std::string> expected;
  for (const char* answer : c.answers) expected.insert(NormalForm(answer));
  ASSERT_EQ(expected.size(), c.answers.size()) << "the table repeats an answer";
  std::set<std::string> found;
  for (const Answer& answer : FindAnswerClasses(WithQuestion(c.question))) {
    EXPECT_EQ(answer.form, NormalForm(answer.text)) << answer.text;
    found.insert(answer.form);
  }
  EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Questions, SolverClassesTest,
    ::testing::Values(
        ClassesCase{"q1234", "1234", {"1+2+3+4", "1*(2*3+4)", "(3*4-2)/1", "2*4+3-1", "2+(3-1)*4"}},
        ClassesCase{
            "q1468", "1468", {"(4-1)*6-8", "(6-1)*8/4", "(1+4)*(8-6)", "6/(4-1)+8", "1*6+8-4"}},
        ClassesCase{"q3478_none", "3478", {}}),
    [](const ::testing::TestParamInfo<ClassesCase>& info) { return std::string(info.param.name); });

// The counts over every question the game can deal.
TEST(SolverTest, CountsOverAllQuestions) {
  std::size_t total = 0, most = 0, withOne = 0;
  std::string mostAt;
  for (char a = '1'; a <= '9'; ++a) {
    for (char b = a + 1; b <= '9'; ++b) {
      for (char c = b + 1; c <= '9'; ++c) {
        for (char d = c + 1; d <= '9'; ++d) {
          const std::size_t n = FindAnswers(WithQuestion(std::string{a, b, c, d})).size();
          total += n;
          withOne += n == 1;
          if (n > most) {
            most = n;
            mostAt = {a, b, c, d};
          }
        }
      }
    }
  }
  EXPECT_EQ(total, 503u);
  EXPECT_EQ(most, 12u);
  EXPECT_EQ(mostAt, "2348");
  EXPECT_EQ(withOne, 13u);
}

// The test's own search and its own reading of the rule, apart from the solver's: every tree
// over every order of the digits, each with its value as the game computes it, its text with
// only the parentheses the game needs, and its class worked out from the tree itself.
namespace brute {

struct Node {
  char op = 0;  // 0 for a digit
  int digit = 0;
  std::unique_ptr<Node> left, right;
};

std::unique_ptr<Node> Leaf(int digit) {
  auto node = std::make_unique<Node>();
  node->digit = digit;
  return node;
}

std::unique_ptr<Node> Apply(char op, std::unique_ptr<Node> l, std::unique_ptr<Node> r) {
  auto node = std::make_unique<Node>();
  node->op = op;
  node->left = std::move(l);
  node->right = std::move(r);
  return node;
}

// The value, or nullopt where the game refuses a division.
std::optional<long> Value(const Node& n) {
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

int Level(const Node& n) { return n.op == 0 ? 3 : (n.op == '+' || n.op == '-') ? 1 : 2; }

std::string Text(const Node& n) {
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
std::string Marked(char mark, const std::string& text) { return std::string(1, mark).append(text); }

std::string Flipped(std::string item) {
  item[0] = item[0] == '+' ? '-' : '+';
  return item;
}

struct Reading {
  const Node* skip = nullptr;  // read as its left operand alone
  std::vector<std::string> units;
};

Canon Read(const Node& n, Reading& reading);

// The nodes under n of one level, each with its sign or mark, through the skipped node.
void Gather(const Node& n, int level, bool inverse, const Reading& reading,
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

void PutTerm(Canon& sum, bool minus, Canon term) {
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

Canon Read(const Node& start, Reading& reading) {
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

std::string Key(const Node& tree, const Node* skip = nullptr) {
  Reading reading{skip, {}};
  std::string key = Read(tree, reading).Str();
  std::sort(reading.units.begin(), reading.units.end());
  for (const std::string& unit : reading.units) key += " & " + unit;
  return key;
}

bool HasUnits(const Node& tree) { return Key(tree).find(" & ") != std::string::npos; }

// Whether the tree writes its factor worth 1 last: its rightmost product ends in "*" a part
// worth 1, and without that factor it is the rest of its class.
bool FactorOneLast(const Node& tree) {
  const Node* n = &tree;
  while (n->op == '+' || n->op == '-') n = n->right.get();
  if (n->op != '*' || Value(*n->right) != 1) return false;
  const std::string rest = Key(tree, n);
  if (rest.find(" & ") != std::string::npos) return false;
  Reading unit;
  return rest + " & " + Read(*n->right, unit).Str() == Key(tree);
}

// Each of the five shapes of a tree with four leaves, filled with digits and operators.
std::vector<std::unique_ptr<Node>> Trees(const std::array<int, 4>& d,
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

Simplicity Rank(const std::string& text) {
  return {std::count(text.begin(), text.end(), '('), text.size(), text};
}

// One text per class, the simplest of those that may show it, in the order of those texts.
std::vector<std::string> Answers(const std::string& question) {
  std::array<int, 4> digits;
  for (int k = 0; k < 4; ++k) digits[k] = question[k] - '0';
  std::sort(digits.begin(), digits.end());
  std::map<std::string, Simplicity> classes;
  const std::string ops = "+-*/";
  do {
    for (char o0 : ops)
      for (char o1 : ops)
        for (char o2 : ops)
          for (const auto& tree : Trees(digits, {o0, o1, o2})) {
            if (Value(*tree) != 10) continue;
            if (HasUnits(*tree) && !FactorOneLast(*tree)) continue;
            const Simplicity rank = Rank(Text(*tree));
            auto [it, fresh] = classes.emplace(Key(*tree), rank);
            if (!fresh) it->second = std::min(it->second, rank);
          }
  } while (std::next_permutation(digits.begin(), digits.end()));
  std::vector<Simplicity> ranks;
  for (const auto& [form, rank] : classes) ranks.push_back(rank);
  std::sort(ranks.begin(), ranks.end());
  std::vector<std::string> texts;
  for (const Simplicity& rank : ranks) texts.push_back(std::get<2>(rank));
  return texts;
}

}  // namespace brute

TEST(SolverTest, SameAnswersAsAnIndependentSearch) {
  EXPECT_EQ(brute::Answers("1234").size(), 5u);
  EXPECT_EQ(brute::Answers("1468").size(), 5u);
  EXPECT_EQ(brute::Answers("3478").size(), 0u);
  for (char a = '1'; a <= '9'; ++a) {
    for (char b = a + 1; b <= '9'; ++b) {
      for (char c = b + 1; c <= '9'; ++c) {
        for (char d = c + 1; d <= '9'; ++d) {
          const std::string digits{d, b, a, c};  // dealt in any order
          EXPECT_EQ(FindAnswers(WithQuestion(digits)), brute::Answers(digits)) << digits;
        }
      }
    }
  }
}

// The position of the ")" that closes the "(" at open.
std::size_t ClosingParen(const std::string& text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  return std::string::npos;
}

// Parentheses an answer shows are needed: without any one pair the game no longer accepts it,
// or it is another answer.
TEST(SolverTest, EveryPairOfParenthesesIsNeeded) {
  for (const char* digits : {"7231", "1234", "5689", "1389"}) {
    PuzzleState state = WithQuestion(digits);
    for (const std::string& answer : FindAnswers(state)) {
      for (std::size_t open = answer.find('('); open != std::string::npos;
           open = answer.find('(', open + 1)) {
        std::string without = answer;
        without.erase(ClosingParen(answer, open), 1);
        without.erase(open, 1);
        EXPECT_TRUE(CheckAnswer(state, without, false).verdict != kVerdictCorrect ||
                    NormalForm(without) != NormalForm(answer))
            << digits << ": " << answer << " works as " << without;
      }
    }
  }
}

TEST(SolverTest, NoAnswersForAStateWithoutAQuestion) {
  EXPECT_TRUE(FindAnswers(PuzzleState{}).empty());
}

}  // namespace
}  // namespace zunoria
