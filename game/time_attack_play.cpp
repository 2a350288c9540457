#include "game/time_attack_play.h"

#include <algorithm>
#include <array>

#include "game/mode_names.h"

namespace zunoria {
namespace {

// The items an attack turns off while it runs: another start, help on the question, 遊び方
// (a window in front of the clock) and every other way of playing.
// 問題一覧 among them: its tiles deal a question, which the attack's clock owns meanwhile.
constexpr std::array<std::string_view, 8> kOffDuringAttack = {
    "mTimeA", "mHint", "mAnswer", "mHelp", "mDaily", "mDailyResult", "mOwn", "mMap"};

}  // namespace

std::optional<TimeAttackStep> TimeAttackPlay::Begin(PuzzleState& state) {
  return BeginTimeAttack(state);
}

std::optional<Dealt> TimeAttackPlay::Next(PuzzleState& state, QuestionDealer& dealer) {
  return Dealt{NewQuestion(state, dealer), mode::kTimeAttack, {}, true};
}

std::optional<TimeAttackStep> TimeAttackPlay::Tick(PuzzleState& state, QuestionDealer& dealer) {
  TimeAttackStep step = AdvanceTimeAttack(state, dealer);
  if (step.stopTimer) over_ = true;
  return step;
}

bool TimeAttackPlay::Counts(const PuzzleState& state) const { return TimeAttackRunning(state); }

bool TimeAttackPlay::Allows(std::string_view item) const {
  return std::ranges::find(kOffDuringAttack, item) == kOffDuringAttack.end();
}

bool TimeAttackPlay::AllowsAfterwards(std::string_view item) const { return item != "mTimeA"; }

}  // namespace zunoria
