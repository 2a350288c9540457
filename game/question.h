#pragma once

#include <string>

namespace zunoria {

struct PuzzleState;

// Deals four different digits "1"-"9" into DIGIT and returns them joined, e.g. "3719".
std::string NewQuestion(PuzzleState& state);

// Reseeds the game's random generator from the clock.
void ReseedRandom();

}  // namespace zunoria
