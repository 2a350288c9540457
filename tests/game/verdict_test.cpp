// Every verdict a check writes reads back as what happened, so that it can be said in another
// language, on the instruction line as in the records.
#include "game/verdict.h"

#include <gtest/gtest.h>

#include "game/answer_check.h"
#include "game/puzzle_state.h"
#include "tests/game/test_support.h"

namespace zunoria {
namespace {

struct ReadCase {
  const char* name;
  const char* answer;  // checked on 7 2 3 1
  VerdictKind kind;
  const char* value;
};

class ReadVerdictTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadVerdictTest, FromTheCheck) {
  const ReadCase& c = GetParam();
  PuzzleState state = testing::WithQuestion("7231");
  const VerdictReading reading = ReadVerdict(CheckAnswer(state, c.answer, false).verdict);
  EXPECT_EQ(reading.kind, c.kind);
  EXPECT_EQ(reading.value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, ReadVerdictTest,
    ::testing::Values(ReadCase{"Correct", "7+3*(2-1)", VerdictKind::Correct, ""},
                      ReadCase{"Wrong", "7+3*2/1", VerdictKind::Wrong, "13"},
                      ReadCase{"WrongBelowZero", "3-7*1+2", VerdictKind::Wrong, "-2"},
                      ReadCase{"WrongDigits", "7+3+1+1", VerdictKind::WrongDigits, ""},
                      ReadCase{"UnbalancedParens", "7+2+3-1)", VerdictKind::UnbalancedParens, ""},
                      ReadCase{"BadExpression", "7+*2+3-1", VerdictKind::BadExpression, ""},
                      ReadCase{"Remainder", "7/3*2+1", VerdictKind::Remainder, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadVerdictTest, AnythingElseAsItStands) {
  const VerdictReading reading = ReadVerdict("ok");
  EXPECT_EQ(reading.kind, VerdictKind::Other);
  EXPECT_EQ(reading.value, "ok");
}

}  // namespace
}  // namespace zunoria
