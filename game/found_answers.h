// The essentially different answers the player has found, for as long as the game runs.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/solver.h"

namespace zunoria {

class FoundAnswers {
 public:
  // Notes a correct answer: which of the question's answers it is (its NormalForm, which also
  // tells the question apart, so the digits' order does not matter). Returns that form, or
  // empty when the text is not one of them (blanks aside, the game's check reads it the same).
  std::string Record(std::string_view answer);

  bool Found(const Answer& answer) const { return forms_.contains(answer.form); }

  // How many of answers, a question's, have been found.
  std::size_t CountFound(const std::vector<Answer>& answers) const;

 private:
  std::set<std::string, std::less<>> forms_;
};

}  // namespace zunoria
