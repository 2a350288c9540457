// When two answers are the same idea written another way.
#pragma once

#include <string>
#include <string_view>

namespace zunoria {

// The answer with every chain of + and - read as the multiset of its terms, each with its sign
// (a-(b-c) holds +a, -b, +c), and every chain of * and / as the multiset of its factors, each
// marked as multiplied or divided (a/(b/c) holds *a, /b, *c), the same way inside every term
// and factor. Two answers are essentially the same when these texts are equal: 7*2-3-1,
// 2*7-1-3 and 7*2-(3+1) are, 2*(7-3+1) is another answer, and x*1 and x/1 stay two.
// Empty for a text that is not numbers, the four operators and balanced parentheses.
std::string NormalForm(std::string_view answer);

}  // namespace zunoria
