// The one record of game state, and the procedures that play a question on it: the question,
// the numbers, the answer's tokens, its check and value, the messages and the time attack. The
// solver, the hints and the answers' normal form have headers of their own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zunoria {

inline constexpr std::size_t kDigitCount = 4;
inline constexpr std::size_t kTokenSlots = 100;

struct PuzzleState {
  std::int32_t TA = 0;     // time-attack countdown: lead-in and timed seconds, down to 0
  std::int32_t C_POS = 0;  // answer-box caret as the keypad last saw it
  std::array<std::string, kDigitCount> DIGIT;
  std::array<std::string, kTokenSlots> TOKEN;
  float TOKEN_CNT = 0;  // whole numbers only; slots [0, TOKEN_CNT) are live
  std::string ERR_MSG;  // empty while no evaluation stage has failed
  std::int32_t OK_CNT = 0;
  // The question in DIGIT has had a correct check since it was dealt; it counts no more.
  bool SOLVED = false;
  std::int32_t MAX_CNT = 0;
};

}  // namespace zunoria

#include "game/answer_check.h"
#include "game/daily_five.h"
#include "game/difficulty.h"
#include "game/evaluator.h"
#include "game/level_deal.h"
#include "game/messages.h"
#include "game/numbers.h"
#include "game/own_question.h"
#include "game/question.h"
#include "game/time_attack.h"
#include "game/tokenizer.h"
