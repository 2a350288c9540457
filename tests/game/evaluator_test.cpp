#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>

#include "game/puzzle_state.h"
#include "tests/game/reference_evaluator.h"
#include "tests/game/test_support.h"

namespace zunoria {
namespace {

using testing::LiveTokens;
using testing::WithQuestion;

struct EvalCase {
  const char* question;
  const char* answer;
  const char* result;        // value text; empty when refused
  std::string_view message;  // ERR_MSG afterwards
};

class EvaluateTest : public ::testing::TestWithParam<EvalCase> {};

TEST_P(EvaluateTest, ValueOrMessage) {
  const auto& c = GetParam();
  PuzzleState state = WithQuestion(c.question);
  const std::string text = c.answer;
  EXPECT_EQ(Evaluate(state, text), c.result) << c.answer;
  EXPECT_EQ(state.ERR_MSG, c.message) << c.answer;
  EXPECT_EQ(text, c.answer);
}

constexpr std::string_view kOk = "";

INSTANTIATE_TEST_SUITE_P(
    Worked, EvaluateTest,
    ::testing::Values(
        EvalCase{"7231", "(7-2)*(3-1)", "10", kOk}, EvalCase{"7231", "7+3*(2-1)", "10", kOk},
        EvalCase{"7231", "((7))+3*(2-1)", "10", kOk}, EvalCase{"7231", "2*(7-3+1)", "10", kOk},
        EvalCase{"7231", "(7+3)/(2-1)", "10", kOk}, EvalCase{"7231", "7-(3-2)*1", "6", kOk},
        EvalCase{"7231", "7+3*2/1", "13", kOk}, EvalCase{"7231", "3-7*1+2", "-2", kOk},
        EvalCase{"7231", "7-3-2-1", "1", kOk}, EvalCase{"7231", "7/3*2+1", "", kMsgRemainder},
        EvalCase{"7231", "7+3*(2-1)*", "", kMsgBadExpression},
        EvalCase{"7231", "7+3*(2-1)+", "", kMsgBadExpression},
        EvalCase{"7231", "7*-2+3+1", "", kMsgBadExpression},
        EvalCase{"7231", "(+7)+3+2-1", "", kMsgBadExpression},
        EvalCase{"7231", "7+3+2+1+x", "", kMsgBadExpression},
        EvalCase{"7231", "7+3+()2-1", "11", kOk}, EvalCase{"7231", "7 + 3 * ( 2 - 1 )", "10", kOk},
        EvalCase{"7231", "7 2+3+1", "", kMsgWrongDigits},
        EvalCase{"7231", "7+2+3-1)", "", kMsgUnbalancedParens},
        EvalCase{"7231", "   ", "", kMsgWrongDigits},
        EvalCase{"7231", "8/2*3-1", "", kMsgWrongDigits}, EvalCase{"8231", "8/2*3-1", "11", kOk},
        EvalCase{"1234", "-(1+2)+3+4", "", kMsgBadExpression}));

// Whatever no operator joins is not an expression of one value: two groups side by side, a
// digit or a word against a parenthesis, text left over at either end. The passes never look
// at these; what they leave behind is more than one slot, or a word.
INSTANTIATE_TEST_SUITE_P(
    NotOneValue, EvaluateTest,
    ::testing::Values(EvalCase{"2135", "(3-1)(2*5)", "", kMsgBadExpression},
                      EvalCase{"2135", "3(1)(2*5)", "", kMsgBadExpression},
                      EvalCase{"2135", "(1+3)(2*5)", "", kMsgBadExpression},
                      EvalCase{"2135", "(3*1)2*5", "", kMsgBadExpression},
                      EvalCase{"2135", "2(1+3)+5", "", kMsgBadExpression},
                      EvalCase{"2135", "(1+3)2+5", "", kMsgBadExpression},
                      EvalCase{"9873", "(9)(8)(7+3)", "", kMsgBadExpression},
                      EvalCase{"3478", "(3+4+7+8)10x", "", kMsgBadExpression},
                      EvalCase{"3718", "abc(3*(7-1))-8", "", kMsgBadExpression},
                      EvalCase{"7231", "(1+2)(3+7)", "", kMsgBadExpression},
                      EvalCase{"7231", "x(7+3)*(2-1)", "", kMsgBadExpression},
                      EvalCase{"7231", "(7+3)*(2-1)a", "", kMsgBadExpression},
                      EvalCase{"7231", "(7+3)*(2-1)2.5x", "", kMsgBadExpression},
                      EvalCase{"1234", "1+2+(3)+4)(", "", kMsgBadExpression},
                      // Still one value: the parentheses of an empty pair simply go.
                      EvalCase{"2135", "5+3+()2*1", "10", kOk},
                      EvalCase{"2135", "(3-2+1)*5", "10", kOk}));

// The cases the rules leave open are refused, never read outside the table.
INSTANTIATE_TEST_SUITE_P(Refused, EvaluateTest,
                         ::testing::Values(EvalCase{"7231", "-7+3+2+1", "", kMsgBadExpression},
                                           EvalCase{"7231", "*7+3+2+1", "", kMsgBadExpression},
                                           EvalCase{"7231", "7+3)+(2-1", "", kMsgBadExpression},
                                           EvalCase{"7231", ")7+3+2-1(", "", kMsgBadExpression},
                                           EvalCase{"7231", "7/(3-2-1)", "", kMsgBadExpression},
                                           EvalCase{"7231", "7*(3-2-1)", "0", kOk},
                                           EvalCase{"7231", "7+3\t+2-1", "", kMsgWrongDigits},
                                           EvalCase{"7231", "７+3+2-1", "", kMsgWrongDigits}));

TEST(EvaluateTest, WorkedExampleLeavesTheTableAsTheStagesSay) {
  PuzzleState state = WithQuestion("7231");
  SplitTokens(state, "(7-2)*(3-1)");
  ResolveParens(state);
  EXPECT_EQ(LiveTokens(state), ",,,,,,,,,5,*,2");
  MulDivPass(state, 0, 11);
  EXPECT_EQ(LiveTokens(state), ",,,,,,,,,,,10");
}

TEST(EvaluateTest, ChainsTakeTheValueToTheirLeft) {
  PuzzleState state;
  SplitTokens(state, "8/2*3");
  MulDivPass(state, 0, 4);
  EXPECT_EQ(LiveTokens(state), ",,,,12");  // not compacted by the pass itself
  SplitTokens(state, "7-3-2-1");
  AddSubPass(state, 0, 6);
  EXPECT_EQ(LiveTokens(state), ",,,,,,1");
}

TEST(CompactRangeTest, PacksNonEmptySlotsAgainstTheRangeEnd) {
  PuzzleState state;
  SplitTokens(state, "a+b+c+d");
  state.TOKEN[1].clear();
  state.TOKEN[4].clear();
  CompactRange(state, 1, 5);  // slots 0 and 6 lie outside and stay put
  EXPECT_EQ(LiveTokens(state), "a,,,b,+,+,d");
  CompactRange(state, 3, 2);  // an empty range
  EXPECT_EQ(LiveTokens(state), "a,,,b,+,+,d");
}

TEST(EvaluateTest, TwoEvaluationsInARowDoNotInfluenceEachOther) {
  PuzzleState state = WithQuestion("7231");
  EXPECT_EQ(Evaluate(state, "7/3*2+1+(((9)))+(8)"), "");
  EXPECT_EQ(Evaluate(state, "(7-2)*(3-1)+9*9-9*9"), "");
  EXPECT_EQ(state.ERR_MSG, kMsgWrongDigits);
  EXPECT_EQ(Evaluate(state, "7+3*(2-1)+"), "");
  EXPECT_EQ(state.ERR_MSG, kMsgBadExpression);
  EXPECT_EQ(Evaluate(state, "7+3*(2-1)"), "10");
  EXPECT_EQ(state.ERR_MSG, "");
  PuzzleState fresh = WithQuestion("7231");
  EXPECT_EQ(Evaluate(fresh, "7+3*(2-1)+"), "");
  EXPECT_EQ(fresh.ERR_MSG, kMsgBadExpression);
}

TEST(EvaluateTest, FullTableEndingInAnOperatorIsRefused) {
  // 100 slots: the final "+" ends up in slot 99 and would read slot 100 as its right side.
  const std::string answer = "x" + std::string(44, '(') + "7+3*(2-1)" + std::string(44, ')') + "+";
  PuzzleState state = WithQuestion("7231");
  SplitTokens(state, answer);
  ASSERT_EQ(state.TOKEN_CNT, 100);
  EXPECT_EQ(Evaluate(state, answer), "");
  EXPECT_EQ(state.ERR_MSG, kMsgBadExpression);
}

TEST(EvaluateTest, DeepestNestingThatFitsStillEvaluates) {
  const std::string answer = std::string(45, '(') + "7+3*(2-1)" + std::string(45, ')');
  PuzzleState state = WithQuestion("7231");
  SplitTokens(state, answer);
  ASSERT_EQ(state.TOKEN_CNT, 100);
  EXPECT_EQ(Evaluate(state, answer), "10");
  EXPECT_EQ(Evaluate(state, "(" + answer + ")"), "");
  EXPECT_EQ(state.ERR_MSG, kMsgBadExpression);
}

TEST(EvaluateTest, MegabyteAnswerIsRefusedQuickly) {
  PuzzleState state = WithQuestion("7231");
  const std::string operators(1 << 20, '+');
  const std::string operand = "7+3*(2-1)" + std::string(1 << 20, '1');
  for (const std::string* answer : {&operators, &operand}) {
    const auto start = std::chrono::steady_clock::now();
    const std::string value = Evaluate(state, *answer);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(value, "");
    EXPECT_FALSE(state.ERR_MSG.empty());
    EXPECT_LT(elapsed, std::chrono::seconds(2));  // only a hang; speed is the benchmark's
  }
}

// The bytes the program allocates while counting is on: the game's code allocates through new.
std::atomic<bool> counting{false};
std::atomic<std::size_t> allocated{0};

TEST(EvaluateTest, AnAnswerPastTheTableIsRefusedBeforeItIsCopied) {
  std::string answer;
  while (answer.size() < (std::size_t{10} << 20)) answer += "1 + ";
  PuzzleState state = WithQuestion("7231");
  allocated = 0;
  counting = true;
  const std::string value = Evaluate(state, answer);
  counting = false;
  EXPECT_EQ(value, "");
  EXPECT_EQ(state.ERR_MSG, kMsgBadExpression);
  EXPECT_EQ(state.TOKEN_CNT, kTokenSlots);
  EXPECT_LT(allocated, std::size_t{64} << 10);
}

}  // namespace
}  // namespace zunoria

// Counting replacements of the global allocation functions; the compiler takes the pairing of
// a replaced new with free for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (zunoria::counting) zunoria::allocated += size;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace zunoria {
namespace {

// A random well-formed answer over the given digits, with groups and extra parentheses.
std::string RandomExpression(std::mt19937& random, std::string_view digits) {
  std::string text;
  if (digits.size() == 1) {
    text = digits;
  } else {
    const std::size_t split = 1 + random() % (digits.size() - 1);
    text = RandomExpression(random, digits.substr(0, split)) + "+-*/"[random() % 4] +
           RandomExpression(random, digits.substr(split));
  }
  if (random() % 3 == 0) text = '(' + text + ')';
  return text;
}

// Random answers around the question's digits, some well formed and some damaged by an edit,
// so that they reach every stage; the evaluator must match the rules written out literally in
// value, message and every slot of the table.
TEST(EvaluateTest, MatchesTheRulesStepByStepOnRandomAnswers) {
  std::mt19937 random(20261220);
  const std::string edits = "()()+-*/ x1";
  int valued = 0;
  int notOneValue = 0;  // through every pass, then refused for what is left
  for (int n = 0; n < 30000; ++n) {
    std::string digits = "123456789";
    std::shuffle(digits.begin(), digits.end(), random);
    PuzzleState fast = WithQuestion(digits);
    PuzzleState literal = fast;
    std::string order = digits.substr(0, 4);
    std::shuffle(order.begin(), order.end(), random);
    std::string answer = RandomExpression(random, order);
    for (int edit = static_cast<int>(random() % 4) - 1; edit > 0; --edit) {
      const std::size_t at = random() % (answer.size() + 1);
      if (random() % 2 == 0 && at < answer.size()) {
        answer.erase(at, 1);
      } else {
        answer.insert(at, 1, edits[random() % edits.size()]);
      }
    }
    bool passedEveryPass = false;
    const std::string expected = reference::Evaluate(literal, answer, &passedEveryPass);
    ASSERT_EQ(Evaluate(fast, answer), expected) << digits << ' ' << answer;
    ASSERT_EQ(fast.ERR_MSG, literal.ERR_MSG) << digits << ' ' << answer;
    ASSERT_EQ(fast.TOKEN, literal.TOKEN) << digits << ' ' << answer;
    ASSERT_EQ(fast.TOKEN_CNT, literal.TOKEN_CNT) << digits << ' ' << answer;
    valued += literal.ERR_MSG.empty();
    notOneValue += passedEveryPass && !literal.ERR_MSG.empty();
  }
  // Enough answers of both kinds to mean something: judged, and refused at the very end.
  EXPECT_GT(valued, 5000);
  EXPECT_GT(notOneValue, 300);
}

}  // namespace
}  // namespace zunoria
