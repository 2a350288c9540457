// What a check said, read back from its verdict as the game writes it on the instruction line
// and keeps it in the records, so that it can be said in the player's language.
#pragma once

#include <string>
#include <string_view>

namespace zunoria {

enum class VerdictKind {
  Other,             // no verdict the game writes; shown as it stands
  Correct,           // 正解
  Wrong,             // 不正解:<value>
  WrongDigits,       // the answer does not use the question's four digits
  UnbalancedParens,  // more "(" than ")" or the other way round
  BadExpression,     // no expression the game can work out
  Remainder,         // a division leaves a remainder
};

struct VerdictReading {
  VerdictKind kind = VerdictKind::Other;
  std::string value;  // for Wrong, the value the answer made as the game writes it ("12", "-3")
};

VerdictReading ReadVerdict(std::string_view verdict);

}  // namespace zunoria
