// When two answers are the same idea written another way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zunoria {

// The identity of the answer's class of essentially the same answers, a text that stays the
// same from one version of the game to the next. Two answers are essentially the same when:
// - they differ only in the order within a chain of + and - or a chain of * and /, the chain
//   read through parentheses (a-(b-c) is a-b+c, a/(b/c) is a*c/b);
// - they differ only in a factor worth 1 (1 itself or a part such as (3-2)), wherever it
//   stands and whether it multiplies or divides: 1*(3*4-2), 3*4-2*1 and (3*4-2)/1 are one;
// - one multiplies and divides by the same value where the other adds and subtracts it:
//   (a*x)/x is a+x-x;
// - they differ only in two sign flips that cancel: (a-b)*(c-d) is (b-a)*(d-c), and
//   x-(a-b)*c is x+(b-a)*c.
// Where every factor of a product is worth 1, as in 9+1*(3-2), the simplest of them counts as
// the product's value and the others as its factors worth 1.
// Empty for a text that is not numbers, the four operators and balanced parentheses, or that
// divides with a remainder or by zero.
std::string NormalForm(std::string_view answer);

// NormalForm, and whether the answer writes its factor worth 1 the way the game shows it: once,
// as the very last factor (6+8-4*1, 1+9*(3-2)). Its rest is the answer without that factor.
struct AnswerForm {
  std::string form;        // empty as for NormalForm
  bool hasFactorOne;       // the class has a factor worth 1
  bool factorOneLast;      // ... and this answer writes it last, after a "*"
  std::size_t restLength;  // the length of the text before that "*", else the whole length
};
AnswerForm ReadAnswerForm(std::string_view answer);

}  // namespace zunoria
