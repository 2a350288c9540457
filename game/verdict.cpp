/*
 * Compares the verdict whole with each fixed text, then by prefix; a text that matches nothing
 * comes back unchanged as Other.
 */
#include "game/verdict.h"

#include "game/messages.h"

namespace zunoria {

VerdictReading ReadVerdict(std::string_view verdict) {
  if (verdict == kVerdictCorrect) return {VerdictKind::Correct, {}};
  if (verdict == kMsgWrongDigits) return {VerdictKind::WrongDigits, {}};
  if (verdict == kMsgUnbalancedParens) return {VerdictKind::UnbalancedParens, {}};
  if (verdict == kMsgBadExpression) return {VerdictKind::BadExpression, {}};
  if (verdict == kMsgRemainder) return {VerdictKind::Remainder, {}};
  // Only the prefix is cut off, so what follows, "-3" for instance, becomes the value.
  if (verdict.starts_with(kVerdictWrongPrefix)) {
    return {VerdictKind::Wrong, std::string(verdict.substr(kVerdictWrongPrefix.size()))};
  }
  return {VerdictKind::Other, std::string(verdict)};
}

}  // namespace zunoria
