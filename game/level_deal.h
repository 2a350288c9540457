// Dealing only the questions of one level: the game's own draw, drawn again until the question
// fits, so that every question of the level stays as likely as it is in the full deal.
#pragma once

#include <string>

#include "game/difficulty.h"
#include "game/question.h"

namespace zunoria {

inline constexpr int kEveryLevel = 0;  // すべて

// What to deal in normal play.
struct DealChoice {
  int level = kEveryLevel;  // or kEasiestLevel..kHardestLevel; any other value deals every level
  bool leaveOutNoAnswer = false;  // never deal the question without an answer
  friend bool operator==(const DealChoice&, const DealChoice&) = default;
};

// Whether the question in DIGIT is one that choice deals.
bool Fits(const DealChoice& choice, const PuzzleState& state);

// NewQuestion, again and again until the question fits choice; the default choice deals the
// first draw. The time attack deals with NewQuestion alone.
std::string NewQuestionIn(PuzzleState& state, QuestionDealer& dealer, const DealChoice& choice);

}  // namespace zunoria
