/*
 * Rates a question from every way of writing its answers and turns that into a level from 1 to 5,
 * or 0 when there is no answer. The 126 questions of four different digits from 1 to 9 are rated
 * together on first use and kept in a sorted table. QuestionLevel searches that table and runs the
 * solver only for a question outside it.
 */
#include "game/difficulty.h"

#include <algorithm>
#include <vector>

#include "game/hint.h"
#include "game/solver.h"

namespace zunoria {
namespace {

bool MulDiv(const std::string& text) { return text.find_first_of("*/") != std::string::npos; }

bool Parens(const std::string& text) { return text.find('(') != std::string::npos; }

// The bound is strict: a step worth exactly 20 does not count as large.
bool LargeValue(const std::string& text) {
  const std::vector<Step> steps = Steps(text);
  return std::any_of(steps.begin(), steps.end(),
                     [](const Step& step) { return step.value > kLargeValue; });
}

// The loops keep a < b < c < d, so the table comes out already sorted, as the binary search in
// QuestionLevel requires.
std::vector<RatedQuestion> RateEveryQuestion() {
  std::vector<RatedQuestion> questions;
  for (char a = '1'; a <= '9'; ++a) {
    for (char b = a + 1; b <= '9'; ++b) {
      for (char c = b + 1; c <= '9'; ++c) {
        for (char d = c + 1; d <= '9'; ++d) {
          PuzzleState state;
          state.DIGIT = {std::string(1, a), std::string(1, b), std::string(1, c),
                         std::string(1, d)};
          questions.push_back({std::string{a, b, c, d}, RateQuestion(state)});
        }
      }
    }
  }
  return questions;
}

}  // namespace

int DifficultyLevel(std::size_t answers, bool needsMulDiv, bool needsParens, bool needsLargeValue) {
  if (answers == 0) return kNoAnswerLevel;
  // Compared as whole numbers: w = n / 3^k is above 3 when n > 3 * 3^k, and so on.
  std::size_t thirds = 1;
  // Two answers with one need give thirds = 3: 2 > 9, 2 > 6 and 4 > 9 all fail, 4 >= 3 holds, so
  // the level is 4.
  for (const bool need : {needsMulDiv, needsParens, needsLargeValue}) {
    if (need) thirds *= 3;
  }
  const std::size_t n = answers;
  if (n > 3 * thirds) return 1;
  if (n > 2 * thirds) return 2;
  // Both sides are doubled so that the bounds 1.5 and 0.5 stay whole numbers.
  if (2 * n > 3 * thirds) return 3;
  if (2 * n >= thirds) return 4;
  return 5;
}

Difficulty RateQuestion(const PuzzleState& state) {
  Difficulty difficulty;
  // What every answer needs is read from every way of writing every answer: one way without
  // it is enough for the player not to need it.
  const std::vector<std::string> texts = FindEveryAnswerText(state);
  // all_of is true for an empty list, so without this return a question with no answer would claim
  // all three needs.
  if (texts.empty()) return difficulty;
  difficulty.answers = FindAnswerClasses(state).size();
  difficulty.needsMulDiv = std::all_of(texts.begin(), texts.end(), MulDiv);
  difficulty.needsParens = std::all_of(texts.begin(), texts.end(), Parens);
  difficulty.needsLargeValue = std::all_of(texts.begin(), texts.end(), LargeValue);
  difficulty.level = DifficultyLevel(difficulty.answers, difficulty.needsMulDiv,
                                     difficulty.needsParens, difficulty.needsLargeValue);
  return difficulty;
}

std::span<const RatedQuestion> EveryQuestion() {
  static const std::vector<RatedQuestion> questions = RateEveryQuestion();
  return questions;
}

int QuestionLevel(const PuzzleState& state) {
  std::string digits;
  for (const std::string& digit : state.DIGIT) digits += digit;
  // The table's keys have rising digits, so 4 3 2 1 must become "1234" to be found.
  std::sort(digits.begin(), digits.end());
  const std::span<const RatedQuestion> questions = EveryQuestion();
  const auto found = std::lower_bound(
      questions.begin(), questions.end(), digits,
      [](const RatedQuestion& question, const std::string& key) { return question.digits < key; });
  // lower_bound gives the first key not below digits, which may be a different question, hence the
  // comparison.
  if (found != questions.end() && found->digits == digits) return found->difficulty.level;
  // A question of the player's own with a 0 or a repeat, rated when asked.
  return RateQuestion(state).level;
}

std::string LevelName(int level) {
  if (level < kEasiestLevel || level > kHardestLevel) return "答えなし";
  return "★" + std::to_string(level);
}

}  // namespace zunoria
