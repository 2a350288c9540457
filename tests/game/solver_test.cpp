#include "game/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/game/test_support.h"

namespace zunoria {
namespace {

using testing::WithQuestion;

TEST(SolverTest, EveryQuestionButOneHasAnAnswerTheGameAccepts) {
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
  EXPECT_EQ(parens(answers.front()), 0);
  EXPECT_TRUE(std::is_sorted(
      answers.begin(), answers.end(), [&](const std::string& x, const std::string& y) {
        return parens(x) < parens(y) || (parens(x) == parens(y) && x.size() < y.size());
      }));
  EXPECT_NE(std::find(answers.begin(), answers.end(), "7*2-3-1"), answers.end());
  EXPECT_NE(std::find(answers.begin(), answers.end(), "(7-2)*(3-1)"), answers.end());
  EXPECT_NE(std::find(answers.begin(), answers.end(), "7*2-(3+1)"), answers.end());
  EXPECT_EQ(FindAnswers(state), answers);  // a stable order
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

// Parentheses an answer shows are needed: without any one pair the game no longer accepts it.
TEST(SolverTest, EveryPairOfParenthesesIsNeeded) {
  for (const char* digits : {"7231", "1234", "5689", "1389"}) {
    PuzzleState state = WithQuestion(digits);
    for (const std::string& answer : FindAnswers(state)) {
      for (std::size_t open = answer.find('('); open != std::string::npos;
           open = answer.find('(', open + 1)) {
        std::string without = answer;
        without.erase(ClosingParen(answer, open), 1);
        without.erase(open, 1);
        EXPECT_NE(CheckAnswer(state, without, false).verdict, kVerdictCorrect)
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
