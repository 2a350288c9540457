/*
 * Compares the game's rating of questions with two independent sources: the README formula in real
 * numbers and a brute-force search over expression trees. The formula is first tested on bare
 * facts, then all 126 sets of four different digits are rated and matched with a table that is
 * built once and shared. The answer count and the three needs feed the level, so a mismatch in the
 * facts shows up beside the level it affects. The remaining tests check known questions, the size
 * of each level and the lookup for a question in any digit order.
 */
#include "game/difficulty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/solver.h"
#include "tests/game/brute_answers.h"
#include "tests/game/test_support.h"

namespace zunoria {
namespace {

using testing::WithQuestion;

// The level by the formula as the README writes it, in real numbers: w = n / 3^k.
int LevelByReadme(std::size_t answers, int needs) {
  // Must come first: w would be 0 and fall through to level 5.
  if (answers == 0) return 0;
  const double w = static_cast<double>(answers) / std::pow(3.0, needs);
  // A w exactly on 3 or 2 belongs to the harder level: 9 answers with one need give 3, so level 2.
  // The bounds 1.5 and 0.5 can't be met exactly, since 3^k is odd.
  if (w > 3) return 1;
  if (w > 2) return 2;
  if (w > 1.5) return 3;
  if (w >= 0.5) return 4;
  return 5;
}

struct FormulaCase {
  const char* name;
  std::size_t answers;
  bool mulDiv, parens, large;
  int level;
};

void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class DifficultyFormulaTest : public ::testing::TestWithParam<FormulaCase> {};

// Each boundary from both sides, and each need weighing the same.
TEST_P(DifficultyFormulaTest, LevelFromTheFacts) {
  const FormulaCase& c = GetParam();
  EXPECT_EQ(DifficultyLevel(c.answers, c.mulDiv, c.parens, c.large), c.level);
}

// With two needs, 5/9 is about 0.56 and gives level 4, while 4/9 is about 0.44 and gives 5. With
// three, the same boundary lies between 14/27 and 13/27.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, DifficultyFormulaTest,
    ::testing::Values(FormulaCase{"none", 0, false, false, false, 0},
                      FormulaCase{"none_with_needs", 0, true, true, true, 0},
                      FormulaCase{"n4", 4, false, false, false, 1},
                      FormulaCase{"n3", 3, false, false, false, 2},
                      FormulaCase{"n2", 2, false, false, false, 3},
                      FormulaCase{"n1", 1, false, false, false, 4},
                      FormulaCase{"n10_muldiv", 10, true, false, false, 1},
                      FormulaCase{"n9_muldiv", 9, true, false, false, 2},
                      FormulaCase{"n7_muldiv", 7, true, false, false, 2},
                      FormulaCase{"n6_muldiv", 6, true, false, false, 3},
                      FormulaCase{"n5_muldiv", 5, true, false, false, 3},
                      FormulaCase{"n4_muldiv", 4, true, false, false, 4},
                      FormulaCase{"n2_muldiv", 2, true, false, false, 4},
                      FormulaCase{"n1_muldiv", 1, true, false, false, 5},
                      FormulaCase{"n2_parens", 2, false, true, false, 4},
                      FormulaCase{"n1_large", 1, false, false, true, 5},
                      FormulaCase{"n5_muldiv_parens", 5, true, true, false, 4},
                      FormulaCase{"n4_muldiv_parens", 4, true, true, false, 5},
                      FormulaCase{"n14_muldiv_parens", 14, true, true, false, 3},
                      FormulaCase{"n13_all_three", 13, true, true, true, 5},
                      FormulaCase{"n14_all_three", 14, true, true, true, 4}),
    [](const ::testing::TestParamInfo<FormulaCase>& info) { return std::string(info.param.name); });

// What the test's own search finds for one question.
struct BruteFacts {
  std::size_t answers = 0;
  bool mulDiv = false, parens = false, large = false;
  std::vector<std::string> texts;
};

BruteFacts FactsByBruteForce(const std::string& digits) {
  BruteFacts facts;
  // This counts classes, where equivalent ways of writing an answer are one; the needs below are
  // judged over every spelling.
  facts.answers = brute::Answers(digits).size();
  const std::map<std::string, brute::Spelling> spellings = brute::Spellings(digits);
  // Without this return a question with no spelling would keep all three flags true, as nothing
  // would be there to clear them.
  if (spellings.empty()) return facts;
  // A need starts as true and is cleared by the first spelling that does without it.
  facts.mulDiv = facts.parens = facts.large = true;
  for (const auto& [text, spelling] : spellings) {
    // The map hands out its keys in order, so the texts are already sorted for the comparison with
    // the game's list.
    facts.texts.push_back(text);
    facts.mulDiv = facts.mulDiv && spelling.mulDiv;
    facts.parens = facts.parens && text.find('(') != std::string::npos;
    facts.large = facts.large && spelling.largest > 20;
  }
  return facts;
}

// The 126 questions by the test's own search, worked out once for every test below.
const std::map<std::string, BruteFacts>& BruteTable() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::map<std::string, BruteFacts> table = [] {
    std::map<std::string, BruteFacts> rows;
    // Each digit starts above the one before, so every set appears once, in rising order: 9 choose
    // 4 is 126.
    for (char a = '1'; a <= '9'; ++a)
      for (char b = a + 1; b <= '9'; ++b)
        for (char c = b + 1; c <= '9'; ++c)
          for (char d = c + 1; d <= '9'; ++d) {
            const std::string digits{a, b, c, d};
            rows.emplace(digits, FactsByBruteForce(digits));
          }
    return rows;
  }();
  return table;
}

TEST(DifficultyTest, EveryQuestionRatedAsTheBruteForceFindsIt) {
  const std::map<std::string, BruteFacts>& table = BruteTable();
  // These stop the test on failure, since a shorter table would let row run past its end.
  ASSERT_EQ(table.size(), 126u);
  ASSERT_EQ(EveryQuestion().size(), 126u);
  auto row = table.begin();
  for (const RatedQuestion& question : EveryQuestion()) {
    // Once the two lists are out of step, every later comparison would pair different questions.
    ASSERT_EQ(question.digits, row->first);  // the same 126, in the same order
    const BruteFacts& facts = row->second;
    const Difficulty& rated = question.difficulty;
    EXPECT_EQ(rated.answers, facts.answers) << question.digits;
    EXPECT_EQ(rated.needsMulDiv, facts.mulDiv) << question.digits;
    EXPECT_EQ(rated.needsParens, facts.parens) << question.digits;
    EXPECT_EQ(rated.needsLargeValue, facts.large) << question.digits;
    // The three flags add up as 0 or 1 each, giving the exponent k.
    EXPECT_EQ(rated.level, LevelByReadme(facts.answers, facts.mulDiv + facts.parens + facts.large))
        << question.digits;
    ++row;
  }
}

// The game's own list of every way of writing an answer is the brute force's, whatever order the
// digits are dealt in.
TEST(DifficultyTest, EveryAnswerTextAsTheBruteForceFindsIt) {
  for (const auto& [digits, facts] : BruteTable()) {
    // Deals the digits out of order: 1234 becomes 3142.
    const std::string dealt{digits[2], digits[0], digits[3], digits[1]};
    std::vector<std::string> texts = FindEveryAnswerText(WithQuestion(dealt));
    // Sorting removes the order of the list but not its repeats, so a text listed twice still
    // fails.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, facts.texts) << digits;
  }
}

// Questions whose level a player can check by hand.
TEST(DifficultyTest, KnownQuestions) {
  // Five answers, one of them 1+2+3+4.
  EXPECT_EQ(RateQuestion(WithQuestion("1234")).level, 1);
  // One answer, 7+6+1-4: a sum alone.
  const Difficulty sum = RateQuestion(WithQuestion("1467"));
  EXPECT_EQ(sum.answers, 1u);
  EXPECT_FALSE(sum.needsMulDiv);
  // No need and one answer: w is 1, between 0.5 and 1.5.
  EXPECT_EQ(sum.level, 4);
  // 6+(7+9)/4 alone: a division of a group, the hardest.
  const Difficulty group = RateQuestion(WithQuestion("4679"));
  EXPECT_EQ(group.answers, 1u);
  EXPECT_TRUE(group.needsMulDiv);
  EXPECT_TRUE(group.needsParens);
  // Two needs and one answer: w is 1/9, well under 0.5. The largest value on the way is 16, so no
  // large value is needed.
  EXPECT_EQ(group.level, 5);
  const Difficulty none = RateQuestion(WithQuestion("3478"));
  EXPECT_EQ(none.answers, 0u);
  EXPECT_EQ(none.level, kNoAnswerLevel);
}

TEST(DifficultyTest, LevelsOfNearlyEqualSize) {
  std::map<int, int> sizes;
  // A level that no question has would read as 0 below and fail its lower bound.
  for (const RatedQuestion& question : EveryQuestion()) ++sizes[question.difficulty.level];
  EXPECT_EQ(sizes[kNoAnswerLevel], 1);
  for (int level = kEasiestLevel; level <= kHardestLevel; ++level) {
    // 125 / 5 = 25 each, give or take a fifth.
    EXPECT_GE(sizes[level], 20) << LevelName(level);
    EXPECT_LE(sizes[level], 30) << LevelName(level);
  }
}

TEST(DifficultyTest, LevelOfTheQuestionOnScreenInAnyOrder) {
  // The digits come in falling order here, while the rated list holds them rising.
  EXPECT_EQ(QuestionLevel(WithQuestion("4321")), 1);
  EXPECT_EQ(QuestionLevel(WithQuestion("9764")), 5);
  EXPECT_EQ(QuestionLevel(WithQuestion("8743")), kNoAnswerLevel);
  // A default-constructed state must give the no-answer level as well.
  EXPECT_EQ(QuestionLevel(PuzzleState{}), kNoAnswerLevel);
}

TEST(DifficultyTest, LevelNames) {
  EXPECT_EQ(LevelName(1), "★1");
  EXPECT_EQ(LevelName(5), "★5");
  EXPECT_EQ(LevelName(kNoAnswerLevel), "答えなし");
}

}  // namespace
}  // namespace zunoria
