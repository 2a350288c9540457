// One round of the game as a player plays it, in a process of its own: the game's real start-up
// from the settings file beside the executable, a check, Next, a whole time attack with a new
// best count, and the closing step. What the window showed on the way is reported on standard
// output as lines of name=value, for the test that started the process to judge.
#pragma once

namespace zunoria::testing {

// The argument that makes a test executable play a round instead of running its tests.
inline constexpr char kPlayArgument[] = "--play-one-round";

// Returns the process's exit code: 0 once the round is reported, whatever the window showed.
int PlayOneRound(int argc, char* argv[]);

}  // namespace zunoria::testing
