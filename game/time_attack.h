// The countdown of the time attack as plain decisions, so it can be ticked without a timer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "info/game_facts.h"

namespace zunoria {

class QuestionDealer;
struct PuzzleState;

// The parts of the attack the countdown label shows apart; the window gives each its colour.
enum class CountdownPhase {
  kLeadIn,  // the seconds before the timed minute
  kTimed,   // the timed minute
  kHurry,   // its last kHurryFrom seconds
};

// TA at the start of the timed part, and at the start of the attack: the lead-in comes first.
inline constexpr std::int32_t kTimedMinuteStart = facts::kAttackSeconds;
inline constexpr std::int32_t kTimeAttackTicks = facts::kAttackLeadInSeconds + kTimedMinuteStart;
inline constexpr std::int32_t kHurryFrom = 10;

// What the window must do after a step; fields left empty mean "leave as it is".
struct TimeAttackStep {
  std::optional<std::string> label;     // new text of the countdown label
  std::optional<CountdownPhase> phase;  // the countdown has entered this part
  std::optional<std::string> question;  // a question just dealt, for the digits box
  bool clearQuestionAndAnswer = false;  // empty the digits box and the answer box
  bool startTimer = false;              // the window's one-second clock starts
  bool stopTimer = false;
  std::optional<std::int32_t> newBest;  // a new best count: store it and show it in the menu
};

// Sets TA to kTimeAttackTicks and says what the lead-in shows, and that the one-second clock
// starts.
TimeAttackStep BeginTimeAttack(PuzzleState& state);

// One second of the attack; the timed minute's question comes from dealer. A tick with no
// attack running changes nothing.
TimeAttackStep AdvanceTimeAttack(PuzzleState& state, QuestionDealer& dealer);

// True from the start of an attack until its last tick: correct checks meanwhile count.
bool TimeAttackRunning(const PuzzleState& state);

}  // namespace zunoria
