/*
 * Keeps the found answers as a set of normal forms, so another way of writing the same answer adds
 * nothing to the count.
 */
#include "game/found_answers.h"

#include <algorithm>

#include "game/normal_form.h"

namespace zunoria {

std::string FoundAnswers::Record(std::string_view answer) {
  // The game's check reads an answer without its blanks.
  std::string text(answer);
  std::erase_if(text, [](char ch) { return ch == ' '; });
  std::string form = NormalForm(text);
  // An empty form means no answer was recognised, so it is returned but not stored.
  if (!form.empty()) forms_.insert(form);
  return form;
}

std::size_t FoundAnswers::CountFound(const std::vector<Answer>& answers) const {
  return static_cast<std::size_t>(
      std::count_if(answers.begin(), answers.end(), [&](const Answer& a) { return Found(a); }));
}

}  // namespace zunoria
