/*
 * Decides from TA alone whether a countdown step is spoken: by range in the lead-in, by table
 * within the minute.
 */
#include "game/spoken_countdown.h"

#include <algorithm>
#include <array>

#include "game/time_attack.h"

namespace zunoria {
namespace {

constexpr std::array<std::int32_t, 9> kSpokenInMinute{
    kTimedMinuteStart, kTimedMinuteStart / 2, kHurryFrom, 5, 4, 3, 2, 1, 0};

}  // namespace

bool CountdownStepSpoken(std::int32_t ta) {
  // TA above kTimeAttackTicks stays silent.
  if (ta > kTimedMinuteStart) return ta <= kTimeAttackTicks;
  return std::find(kSpokenInMinute.begin(), kSpokenInMinute.end(), ta) != kSpokenInMinute.end();
}

}  // namespace zunoria
