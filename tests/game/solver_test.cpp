/*
 * Checks the solver's answers against the game's own judge, against fixed lists and totals, and
 * against a separate search in brute::Answers. NormalForm decides throughout when two spellings
 * are the same answer, so a change to it moves the expected lists and counts here as well as the
 * solver's output. Sweeps over whole questions use rising digits, which visits each set of four
 * different digits from 1 to 9 once, 126 in all. Further tests cover the order of the answers,
 * needless parentheses, and questions with zeros or repeats.
 */
#include "game/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/difficulty.h"
#include "game/hint.h"
#include "game/normal_form.h"
#include "tests/game/brute_answers.h"
#include "tests/game/test_support.h"

namespace zunoria {
namespace {

using testing::WithQuestion;

// Every listed answer is judged 正解 by the game's own check, and no two are the same answer.
TEST(SolverTest, EveryQuestionButOneHasAnswersTheGameAccepts) {
  std::vector<std::string> unsolvable;
  // Each inner loop starts one above the outer digit, so no set comes up twice. The last is 6789;
  // from a = '7' on, the innermost loop has no digit left and does nothing.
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
            // The insert fails when an earlier answer had the same normal form, even if the two
            // are spelled differently.
            EXPECT_TRUE(seen.insert(NormalForm(answer)).second) << digits << " repeats " << answer;
            EXPECT_EQ(CheckAnswer(state, answer, false).verdict, kVerdictCorrect)
                << digits << ": " << answer;
          }
        }
      }
    }
  }
  // Compares the whole list, so it fails if another question loses its answers and also if 3478
  // gains one.
  EXPECT_EQ(unsolvable, std::vector<std::string>{"3478"});
}

TEST(SolverTest, SimplestFirstInAStableOrder) {
  PuzzleState state = WithQuestion("7231");
  const std::vector<std::string> answers = FindAnswers(state);
  // Stops the test here, since front() on an empty vector is undefined.
  ASSERT_FALSE(answers.empty());
  const auto parens = [](const std::string& s) { return std::count(s.begin(), s.end(), '('); };
  EXPECT_EQ(answers.front(), "2*7-1-3");
  // Fewer parentheses come first, then shorter text: 2*7-1-3 has no pair, while (3-1)*(7-2) has
  // two and must come later. Answers equal in both respects may stand in either order as far as
  // this check goes.
  EXPECT_TRUE(std::is_sorted(
      answers.begin(), answers.end(), [&](const std::string& x, const std::string& y) {
        return parens(x) < parens(y) || (parens(x) == parens(y) && x.size() < y.size());
      }));
  std::set<std::string> forms;
  for (const std::string& answer : answers) forms.insert(NormalForm(answer));
  // Looked up by form, so the solver may spell this answer another way, such as with the factors
  // swapped.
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
  // One spelling per expected answer; an empty list means the question has none.
  std::vector<const char*> answers;
};

void PrintTo(const ClassesCase& c, std::ostream* os) { *os << c.question; }

class SolverClassesTest : public ::testing::TestWithParam<ClassesCase> {};

TEST_P(SolverClassesTest, EssentiallyDifferentAnswers) {
  const ClassesCase& c = GetParam();
  std::set<std::string> expected;
  for (const char* answer : c.answers) expected.insert(NormalForm(answer));
  // Two spellings of one answer would merge in the set and quietly shorten what is expected, so
  // the table itself is checked first.
  ASSERT_EQ(expected.size(), c.answers.size()) << "the table repeats an answer";
  std::set<std::string> found;
  for (const Answer& answer : FindAnswerClasses(WithQuestion(c.question))) {
    // The stored form has to match the one worked out from the text, because the comparison below
    // relies on the stored one.
    EXPECT_EQ(answer.form, NormalForm(answer.text)) << answer.text;
    found.insert(answer.form);
  }
  EXPECT_EQ(found, expected);
}

// Every expression listed comes to 10, for example (6-1)*8/4 = 5*8/4.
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
          // Strictly greater, so in a tie the first question in rising order keeps the place.
          if (n > most) {
            most = n;
            mostAt = {a, b, c, d};
          }
        }
      }
    }
  }
  // These totals depend on which spellings count as one answer: merging or splitting forms changes
  // them even when the search finds the same expressions.
  EXPECT_EQ(total, 503u);
  EXPECT_EQ(most, 12u);
  EXPECT_EQ(mostAt, "2348");
  EXPECT_EQ(withOne, 13u);
}

TEST(SolverTest, SameAnswersAsAnIndependentSearch) {
  // The reference search is pinned first, to the same sizes as the table above, so two searches
  // that both found nothing could not pass by agreeing.
  EXPECT_EQ(brute::Answers("1234").size(), 5u);
  EXPECT_EQ(brute::Answers("1468").size(), 5u);
  EXPECT_EQ(brute::Answers("3478").size(), 0u);
  for (char a = '1'; a <= '9'; ++a) {
    for (char b = a + 1; b <= '9'; ++b) {
      for (char c = b + 1; c <= '9'; ++c) {
        for (char d = c + 1; d <= '9'; ++d) {
          // For 1, 2, 3, 4 this poses 4213. The vectors are compared whole, so text and order must
          // match too, whatever order the digits were dealt in.
          const std::string digits{d, b, a, c};  // dealt in any order
          EXPECT_EQ(FindAnswers(WithQuestion(digits)), brute::Answers(digits)) << digits;
        }
      }
    }
  }
}

// A question of the player's own, with a 0 or a repeated digit: the same answers as the tests'
// own search, each judged 正解, its level worked out and its hints ending in the simplest; and
// none at all where none can be made.
TEST(SolverTest, QuestionsWithZerosAndRepeats) {
  for (const char* digits : {"1123", "0915", "5500", "1019", "3355", "9999"}) {
    PuzzleState state = WithQuestion(digits);
    const std::vector<std::string> answers = FindAnswers(state);
    // Guards the front() below; a failure here also ends the test before the remaining questions
    // are tried.
    ASSERT_FALSE(answers.empty()) << digits;
    EXPECT_EQ(answers, brute::Answers(digits)) << digits;
    for (const std::string& answer : answers) {
      EXPECT_EQ(CheckAnswer(state, answer, false).verdict, kVerdictCorrect)
          << digits << ": " << answer;
    }
    EXPECT_EQ(QuestionLevel(state), RateQuestion(state).level) << digits;
    EXPECT_NE(QuestionLevel(state), kNoAnswerLevel) << digits;
    const std::vector<std::string> ladder = HintLadder(state);
    ASSERT_FALSE(ladder.empty()) << digits;
    // The last hint may have words before the answer, but it must end in the first of the sorted
    // list.
    EXPECT_TRUE(ladder.back().ends_with(answers.front())) << digits << ": " << ladder.back();
  }
  // Solver, reference search, level and hints all have to agree that there is no answer.
  for (const char* digits : {"0000", "1111", "2020", "0815", "9911"}) {
    PuzzleState state = WithQuestion(digits);
    EXPECT_TRUE(FindAnswers(state).empty()) << digits;
    EXPECT_TRUE(brute::Answers(digits).empty()) << digits;
    EXPECT_EQ(QuestionLevel(state), kNoAnswerLevel) << digits;
    EXPECT_TRUE(HintLadder(state).empty()) << digits;
  }
}

// The position of the ")" that closes the "(" at open.
std::size_t ClosingParen(const std::string& text, std::size_t open) {
  // In (3-1)*(7-2), starting from 0, the depth goes to 1 and returns to 0 at index 4; starting
  // from 6, it does so at index 10.
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  // Reached when the parenthesis is never closed; passed on to erase, this value would throw
  // std::out_of_range.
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
        // The closing one goes first: it lies further right, so open still points at its own
        // parenthesis. Taking out the first pair of (3-1)*(7-2) leaves 3-1*(7-2), which is -2 and
        // no longer an answer.
        without.erase(ClosingParen(answer, open), 1);
        without.erase(open, 1);
        EXPECT_TRUE(CheckAnswer(state, without, false).verdict != kVerdictCorrect ||
                    NormalForm(without) != NormalForm(answer))
            << digits << ": " << answer << " works as " << without;
      }
    }
  }
}

// A default-built state has had no question posed, and the result must be an empty list.
TEST(SolverTest, NoAnswersForAStateWithoutAQuestion) {
  EXPECT_TRUE(FindAnswers(PuzzleState{}).empty());
}

}  // namespace
}  // namespace zunoria
