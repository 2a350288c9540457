// Which answers count as the same idea.
#include "game/normal_form.h"

#include <gtest/gtest.h>

namespace zunoria {
namespace {

struct Pair {
  const char* name;
  const char* a;
  const char* b;
  bool same;
};

void PrintTo(const Pair& c, std::ostream* os) { *os << c.a << " / " << c.b; }

class NormalFormPairTest : public ::testing::TestWithParam<Pair> {};

TEST_P(NormalFormPairTest, SameOrDifferent) {
  const Pair& c = GetParam();
  const std::string a = NormalForm(c.a);
  const std::string b = NormalForm(c.b);
  ASSERT_FALSE(a.empty()) << c.a;
  ASSERT_FALSE(b.empty()) << c.b;
  EXPECT_EQ(a == b, c.same) << c.a << " -> " << a << "\n" << c.b << " -> " << b;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, NormalFormPairTest,
    ::testing::Values(Pair{"terms_reordered", "7*2-3-1", "2*7-1-3", true},
                      Pair{"subtracted_group_spread_out", "7*2-3-1", "7*2-(3+1)", true},
                      Pair{"factors_reordered", "2*3+4*1", "4*1+3*2", true},
                      Pair{"minus_of_a_difference", "8-(3-2)+3", "8-3+2+3", true},
                      Pair{"minus_of_a_difference_nested", "1-(2-(3-4))", "1-2+3-4", true},
                      Pair{"quotient_of_a_quotient", "8/(4/2)", "8*2/4", true},
                      Pair{"divided_by_a_product", "6/(3*2)", "6/3/2", true},
                      Pair{"groups_side_by_side_swapped", "(1+2)*(3+4)", "(4+3)*(2+1)", true},
                      Pair{"inside_a_factor", "2*(7-3+1)", "(1+7-3)*2", true},
                      Pair{"redundant_parentheses", "((7))+(3*(2-1))", "7+3*(2-1)", true},
                      Pair{"product_or_group_of_the_sum", "7*2-3-1", "2*(7-3+1)", false},
                      Pair{"times_one_or_by_one", "(2*3+4)*1", "(2*3+4)/1", false},
                      Pair{"by_one_on_another_term", "3*4/1-2", "3*4-2/1", false},
                      Pair{"sign_inside_a_group", "7-3+2", "7-(3+2)", false},
                      Pair{"divided_by_a_product_or_not", "8/4*2", "8/(4*2)", false},
                      Pair{"precedence", "2*3+4", "2*(3+4)", false},
                      Pair{"difference_turned_round", "(7-3)*2", "(3-7)*2", false},
                      Pair{"both_differences_turned_round", "(1-3)*(2-7)", "(3-1)*(7-2)", false},
                      Pair{"numbers_are_not_digits_multiplied", "12-2", "1*2-2", false}),
    [](const ::testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

TEST(NormalFormTest, EmptyForWhatIsNotAnExpression) {
  for (const char* text : {"", "7+", "+7", "(7+3", "7+3)", "7+()3", "7+x", "7 +3", "7++3"}) {
    EXPECT_EQ(NormalForm(text), "") << text;
  }
  EXPECT_EQ(NormalForm(std::string(100000, '(') + "7" + std::string(100000, ')')), "");
}

}  // namespace
}  // namespace zunoria
