/*
 * Checks the time attack's countdown by calling BeginTimeAttack once and then AdvanceTimeAttack
 * tick by tick on one PuzzleState. TA in that state holds the ticks left, and each returned
 * TimeAttackStep is compared with what that tick should show. The tests write OK_CNT and MAX_CNT
 * themselves, in place of checked answers and an earlier best, so they can tell which ticks reset,
 * report or replace them.
 */
#include "game/time_attack.h"

#include <gtest/gtest.h>

#include "game/puzzle_state.h"
#include "info/game_facts.h"

namespace zunoria {
namespace {

// The attack's timing, from the facts the game is built from.
constexpr int kLeadIn = facts::kAttackLeadInSeconds;
constexpr int kTimed = facts::kAttackSeconds;
// TA starts at this value and drops by one per tick, so the lead-in ends when TA equals kTimed.
constexpr int kTicks = kLeadIn + kTimed;

TEST(TimeAttackTest, StartShowsTheLeadInAndClearsTheBoard) {
  PuzzleState state;
  EXPECT_FALSE(TimeAttackRunning(state));
  const TimeAttackStep step = BeginTimeAttack(state);
  EXPECT_TRUE(TimeAttackRunning(state));
  EXPECT_EQ(state.TA, kTicks);
  EXPECT_EQ(step.label, std::to_string(kLeadIn));
  EXPECT_EQ(step.phase, CountdownPhase::kLeadIn);
  EXPECT_TRUE(step.clearQuestionAndAnswer);
  EXPECT_TRUE(step.startTimer);
  EXPECT_FALSE(step.stopTimer);
  EXPECT_FALSE(step.question);
}

// Ticks through a whole attack, recording what each tick shows.
TEST(TimeAttackTest, EveryTickFromLeadInToResult) {
  PuzzleState state;
  QuestionDealer dealer;
  state.MAX_CNT = 4;
  BeginTimeAttack(state);
  CountdownPhase phase = CountdownPhase::kLeadIn;
  for (int tick = 1; tick <= kTicks; ++tick) {
    // Planted just before the tick that deals the question, so the zero count and cleared SOLVED
    // expected below must come from that tick's reset.
    if (tick == kLeadIn) {  // a correct check during the lead-in
      state.OK_CNT = 9;
      state.SOLVED = true;
    }
    if (tick > kLeadIn && tick <= kLeadIn + 5) ++state.OK_CNT;  // five during the timed minute
    const TimeAttackStep step = AdvanceTimeAttack(state, dealer);
    // A step may leave phase empty, so the last one given is carried over as the phase in force.
    if (step.phase) phase = *step.phase;
    const int ta = kTicks - tick;
    ASSERT_EQ(state.TA, ta);
    EXPECT_EQ(step.question.has_value(), ta == kTimed) << ta;
    EXPECT_EQ(step.stopTimer, ta == 0) << ta;
    EXPECT_FALSE(step.clearQuestionAndAnswer);
    if (ta > kTimed) {
      EXPECT_EQ(step.label, std::to_string(ta - kTimed));
      EXPECT_EQ(phase, CountdownPhase::kLeadIn) << ta;
    } else if (ta > 10) {
      EXPECT_EQ(step.label, std::to_string(ta));
      EXPECT_EQ(phase, CountdownPhase::kTimed) << ta;
    } else if (ta > 0) {
      EXPECT_EQ(step.label, std::to_string(ta));
      EXPECT_EQ(phase, CountdownPhase::kHurry) << ta;
    } else {
      EXPECT_EQ(step.label, "5問正解しました");
      EXPECT_EQ(phase, CountdownPhase::kHurry);
      EXPECT_EQ(step.newBest, 5);
    }
    EXPECT_EQ(TimeAttackRunning(state), ta > 0) << ta;
    if (ta == kTimed) {
      EXPECT_EQ(state.OK_CNT, 0);
      EXPECT_FALSE(state.SOLVED);  // the minute's question is there to be solved
      EXPECT_EQ(*step.question, state.DIGIT[0] + state.DIGIT[1] + state.DIGIT[2] + state.DIGIT[3]);
    }
    if (ta != 0) {
      EXPECT_FALSE(step.newBest);
    }
  }
  EXPECT_EQ(state.MAX_CNT, 5);
  const TimeAttackStep after = AdvanceTimeAttack(state, dealer);  // a stray tick once it is over
  EXPECT_EQ(state.TA, 0);
  EXPECT_FALSE(after.label);
  EXPECT_FALSE(after.stopTimer);
}

TEST(TimeAttackTest, OnlyAHigherCountIsANewBest) {
  for (const int count : {2, 3, 4}) {
    PuzzleState state;
    QuestionDealer dealer;
    state.MAX_CNT = 3;
    BeginTimeAttack(state);
    // Kept outside the loop, so that afterwards it holds the tick that brought TA to 0 and carries
    // the result.
    TimeAttackStep step;
    while (state.TA > 0) {
      step = AdvanceTimeAttack(state, dealer);
      // Set once the question has been dealt, because the deal zeroes OK_CNT and would wipe the
      // count.
      if (state.TA == 30) state.OK_CNT = count;
    }
    EXPECT_EQ(step.newBest.has_value(), count > 3) << count;
    EXPECT_EQ(state.MAX_CNT, std::max(count, 3));
    EXPECT_EQ(step.label, std::to_string(count) + "問正解しました");
  }
}

}  // namespace
}  // namespace zunoria
