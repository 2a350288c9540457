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
            EXPECT_TRUE(seen.insert(answer).second) << digits << " repeats " << answer;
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
  EXPECT_NE(std::find(answers.begin(), answers.end(), "(3-1)*(7-2)"), answers.end());
  // 7*2-3-1 and 7*2-(3+1) are 2*7-1-3 written another way.
  EXPECT_EQ(std::find(answers.begin(), answers.end(), "7*2-3-1"), answers.end());
  EXPECT_EQ(std::find(answers.begin(), answers.end(), "7*2-(3+1)"), answers.end());
  EXPECT_EQ(FindAnswers(state), answers);  // a stable order
}

TEST(SolverTest, SixteenEssentiallyDifferentAnswersFor1234) {
  PuzzleState state = WithQuestion("1234");
  const std::vector<std::string> answers = FindAnswers(state);
  EXPECT_EQ(answers.size(), 16u);
  std::set<std::string> forms;
  for (const std::string& answer : answers) {
    EXPECT_EQ(CheckAnswer(state, answer, false).verdict, kVerdictCorrect) << answer;
    EXPECT_TRUE(forms.insert(NormalForm(answer)).second) << answer;
  }
  EXPECT_TRUE(FindAnswers(WithQuestion("3478")).empty());
}

// The test's own search, apart from the solver's: every tree over every order of the digits,
// each with its value as the game computes it, its text with only the parentheses the game
// needs, and its normal form built straight from the tree.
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

std::string Form(const Node& n);

// The signed terms of a sum or the marked factors of a product, through every node of the
// same level; flipped turns the signs or marks over.
void Collect(const Node& n, int level, bool flipped, std::vector<std::string>& out) {
  if (Level(n) == level) {
    const bool inverse = n.op == '-' || n.op == '/';
    Collect(*n.left, level, flipped, out);
    Collect(*n.right, level, flipped != inverse, out);
    return;
  }
  // Appended, not prepended: "~" + Form(n) trips GCC 12's -Wrestrict false positive.
  std::string item = flipped ? "~" : "";
  out.push_back(item.append(Form(n)));
}

std::string Form(const Node& n) {
  if (n.op == 0) return std::to_string(n.digit);
  std::vector<std::string> items;
  Collect(n, Level(n), false, items);
  std::sort(items.begin(), items.end());
  std::string text = Level(n) == 1 ? "S(" : "P(";
  for (const std::string& item : items) text += item + " ";
  return text + ")";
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

// One text per normal form, the simplest, in the order of those texts.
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
            const Simplicity rank = Rank(Text(*tree));
            auto [it, fresh] = classes.emplace(Form(*tree), rank);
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
  EXPECT_EQ(brute::Answers("1234").size(), 16u);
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
