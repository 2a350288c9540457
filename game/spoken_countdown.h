// Which steps of the time attack's countdown a screen reader speaks: enough to know where the
// minute stands, few enough to play over.
#pragma once

#include <cstdint>

namespace zunoria {

// True for the step that leaves TA at ta, for the lead-in's three, two, one (TA 63 to 61), the
// minute's start (60), its half (30, half of an odd length rounded down), the last ten seconds'
// 10 and 5 to 1, and the result (0).
bool CountdownStepSpoken(std::int32_t ta);

}  // namespace zunoria
