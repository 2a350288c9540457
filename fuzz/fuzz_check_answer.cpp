// Any bytes as an answer to any question, dealt or the player's own: the verdict is always one the
// game can give, and the same answer is judged the same on a used and on a fresh state. Whatever is
// judged has come down to one number, and a question counts once however often it is checked.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/puzzle_state.h"

namespace {

using namespace zunoria;

void Require(bool condition) {
  if (!condition) std::abort();
}

// The decimal form of a value: -?digits with an optional fraction that ends in a non-zero
// digit, or beyond 10^15 the exponent form d[.ddd]e+NN.
bool IsDecimalText(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  const std::size_t digitsStart = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == digitsStart) return false;
  if (text.substr(digitsStart, i - digitsStart).size() > 1 && text[digitsStart] == '0') {
    return false;
  }
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == fraction || text[i - 1] == '0') return false;
  }
  if (i < text.size() && text[i] == 'e') {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponent = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == exponent) return false;
  }
  return i == text.size() && text != "-0";
}

bool IsVerdict(const CheckOutcome& outcome) {
  const std::string& v = outcome.verdict;
  if (v == kMsgWrongDigits || v == kMsgUnbalancedParens || v == kMsgBadExpression ||
      v == kMsgRemainder) {
    return outcome.focus == FocusTarget::Unchanged;
  }
  if (v == kVerdictCorrect) return outcome.focus == FocusTarget::NextButton;
  const std::string_view prefix = kVerdictWrongPrefix;
  return v.starts_with(prefix) && IsDecimalText(std::string_view(v).substr(prefix.size())) &&
         outcome.focus == FocusTarget::AnswerBox;
}

PuzzleState Question(const std::uint8_t* data) {
  PuzzleState state;
  // With the top bit set, two bytes pick any four digits 0-9, as a player's own question may
  // hold them (0815, 1123, 0000).
  if (data[1] & 0x80) {
    unsigned any = ((data[0] | data[1] << 8) & 0x7FFF) % 10000;
    for (std::size_t k = 0; k < kDigitCount; ++k, any /= 10) {
      state.DIGIT[k] = std::string(1, static_cast<char>('0' + any % 10));
    }
    return state;
  }
  // Otherwise one of the 9*8*7*6 ordered questions the game deals.
  unsigned index = (data[0] | data[1] << 8) % 3024;
  std::string pool = "123456789";
  for (std::size_t k = 0; k < kDigitCount; ++k) {
    const unsigned pick = index % pool.size();
    index /= static_cast<unsigned>(pool.size());
    state.DIGIT[k] = std::string(1, pool[pick]);
    pool.erase(pick, 1);
  }
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static PuzzleState reused;  // carries whatever the previous inputs left in the table
  const PuzzleState question = Question(data);
  reused.DIGIT = question.DIGIT;
  const std::string answer(reinterpret_cast<const char*>(data) + 2, size - 2);

  const CheckOutcome first = CheckAnswer(reused, answer, true);
  const std::int32_t counted = reused.OK_CNT;
  const CheckOutcome second = CheckAnswer(reused, answer, false);
  PuzzleState fresh = question;
  const CheckOutcome onFresh = CheckAnswer(fresh, answer, false);

  for (const CheckOutcome* outcome : {&first, &second, &onFresh}) {
    Require(outcome->verdict == first.verdict && outcome->focus == first.focus &&
            outcome->shown == first.shown);
  }
  Require(first.shown == !answer.empty());
  if (!first.shown) {
    Require(first.verdict.empty() && first.focus == FocusTarget::Unchanged);
  } else {
    Require(IsVerdict(first));
  }
  Require(reused.OK_CNT == counted);

  PuzzleState counting = question;
  for (int check = 0; check < 3; ++check) CheckAnswer(counting, answer, true);
  Require(counting.OK_CNT == (first.verdict == kVerdictCorrect ? 1 : 0));

  PuzzleState evaluated = question;
  const std::string value = Evaluate(evaluated, answer);
  Require(evaluated.ERR_MSG.empty() == !value.empty());
  if (!value.empty()) {
    // One slot left, and the verdict is that number itself.
    Require(IsDecimalText(value));
    int filled = 0;
    for (const std::string& slot : evaluated.TOKEN) filled += !slot.empty();
    Require(filled == 1);
    const std::string prefix(kVerdictWrongPrefix);
    Require(first.verdict == (value == "10" ? std::string(kVerdictCorrect) : prefix + value));
  }
  Require(evaluated.DIGIT == question.DIGIT && reused.DIGIT == question.DIGIT);
  Require(Evaluate(reused, answer) == value && reused.ERR_MSG == evaluated.ERR_MSG);
  Require(evaluated.TOKEN_CNT >= 0 && evaluated.TOKEN_CNT <= kTokenSlots);
  return 0;
}
