#pragma once

#include <string>
#include <string_view>

namespace zunoria {

struct PuzzleState;

// The value text of an answer that comes down to one number, or the empty text with the reason
// in ERR_MSG.
std::string Evaluate(PuzzleState& state, std::string_view text);

// The stages of Evaluate, in place on the token table; ranges are inclusive slot indexes.
void ResolveParens(PuzzleState& state);
void MulDivPass(PuzzleState& state, int s, int e);
void AddSubPass(PuzzleState& state, int s, int e);
void CompactRange(PuzzleState& state, int s, int e);

}  // namespace zunoria
