// Which answers count as the same idea.
#include "game/normal_form.h"

#include <gtest/gtest.h>

namespace zunoria {
namespace {

// One row of the table: two answers and whether their normal forms must be equal. The name becomes
// part of the test's name, so it has to be unique and hold only letters, digits and underscores.
struct Pair {
  const char* name;
  const char* a;
  const char* b;
  bool same;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Pair.
// Without it a failure would show the parameter as raw bytes.
void PrintTo(const Pair& c, std::ostream* os) { *os << c.a << " / " << c.b; }

class NormalFormPairTest : public ::testing::TestWithParam<Pair> {};

// Both forms must be non-empty before they are compared: a refused answer gives "", so two refused
// answers would otherwise pass as the same idea.
TEST_P(NormalFormPairTest, SameOrDifferent) {
  const Pair& c = GetParam();
  const std::string a = NormalForm(c.a);
  const std::string b = NormalForm(c.b);
  ASSERT_FALSE(a.empty()) << c.a;
  ASSERT_FALSE(b.empty()) << c.b;
  EXPECT_EQ(a == b, c.same) << c.a << " -> " << a << "\n" << c.b << " -> " << b;
}

// An equal value is not enough to be the same: 7*2-3-1 and 2*(7-3+1) are both 10, yet they differ.
// Signs are carried into groups, so 8-(3-2)+3 becomes 8-3+2+3. Turning round both differences of
// (1-3)*(2-7) keeps (-2)*(-5) = 2*5 = 10, while turning round only one gives -10 and so another
// answer.
INSTANTIATE_TEST_SUITE_P(
    Pairs, NormalFormPairTest,
    ::testing::Values(
        // Order within a chain, read through parentheses.
        Pair{"terms_reordered", "7*2-3-1", "2*7-1-3", true},
        Pair{"subtracted_group_spread_out", "7*2-3-1", "7*2-(3+1)", true},
        Pair{"minus_of_a_difference", "8-(3-2)+3", "8-3+2+3", true},
        Pair{"minus_of_a_difference_nested", "1-(2-(3-4))", "1-2+3-4", true},
        Pair{"quotient_of_a_quotient", "8/(4/2)", "8*2/4", true},
        Pair{"divided_by_a_product", "6/(3*2)", "6/3/2", true},
        Pair{"groups_side_by_side_swapped", "(1+2)*(3+4)", "(4+3)*(2+1)", true},
        Pair{"inside_a_factor", "2*(7-3+1)", "(1+7-3)*2", true},
        Pair{"redundant_parentheses", "((7))+(3*(2-1))", "7+3*(2-1)", true},
        // A factor worth 1, wherever it stands, multiplying or dividing.
        Pair{"one_times_the_whole_or_a_term", "1*(3*4-2)", "3*4-2*1", true},
        Pair{"one_on_a_term_or_inside_it", "3*4-2*1", "3*4*1-2", true},
        Pair{"by_one_on_a_term", "3*4*1-2", "3*4-2/1", true},
        Pair{"by_one_on_the_whole", "3*4-2/1", "(3*4-2)/1", true},
        Pair{"times_one_or_by_one", "(2*3+4)*1", "(2*3+4)/1", true},
        Pair{"a_part_worth_one", "(9-8)*(3+7)", "3+7/(9-8)", true},
        Pair{"a_part_worth_one_on_a_term", "3*(9-8)+7", "(3+7)*(9-8)", true},
        Pair{"a_part_worth_one_turned_round", "(3+7)*(8-9)*(1-2)", "(3+7)*(9-8)*(2-1)", true},
        Pair{"times_and_by_the_same_value", "2*5*3/3", "2*5+3-3", true},
        Pair{"times_and_by_a_part_of_the_same_value", "2*5*3/(4-1)", "2*5+3-(4-1)", true},
        // Two sign flips cancel.
        Pair{"both_differences_turned_round", "(1-3)*(2-7)", "(3-1)*(7-2)", true},
        Pair{"both_turned_round_in_a_quotient", "(2-8)/(1-4)", "(8-2)/(4-1)", true},
        Pair{"turned_round_under_a_minus", "8-(3-4)*2", "8+(4-3)*2", true},
        // Other answers.
        Pair{"product_or_group_of_the_sum", "7*2-3-1", "2*(7-3+1)", false},
        Pair{"sign_inside_a_group", "7-3+2", "7-(3+2)", false},
        Pair{"divided_by_a_product_or_not", "8/4*2", "8/(4*2)", false},
        Pair{"precedence", "2*3+4", "2*(3+4)", false},
        Pair{"difference_turned_round_once", "(7-3)*2", "(3-7)*2", false},
        Pair{"only_one_difference_turned_round", "(1-3)*(2-7)", "(3-1)*(2-7)", false},
        Pair{"numbers_are_not_digits_multiplied", "12-2", "1*2-2", false},
        Pair{"a_part_worth_one_as_a_term", "9+1+3-2", "(9+1)*(3-2)", false},
        // When every factor is worth 1, the simplest counts as the value: 9+1 with (3-2) as
        // its factor, not 9+(3-2) with 1 as its factor.
        Pair{"every_factor_worth_one", "9+1*(3-2)", "(9+1)*(3-2)", true},
        Pair{"every_factor_worth_one_not_the_other_reading", "9+1*(3-2)", "(9+3-2)*1", false}),
    [](const ::testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

// What reading an answer must report about its factor worth 1. restLength counts the characters
// left at the front once a factor written last is cut off: 6+8-4*1 leaves 6+8-4, which is 5. When
// factorOneLast is false it is the length of the whole text.
struct FormCase {
  const char* answer;
  bool hasFactorOne;
  bool factorOneLast;
  std::size_t restLength;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.answer; }

class AnswerFormTest : public ::testing::TestWithParam<FormCase> {};

// Where the factor worth 1 stands, and what is left without it.
TEST_P(AnswerFormTest, FactorOneWrittenLast) {
  const FormCase& c = GetParam();
  const AnswerForm form = ReadAnswerForm(c.answer);
  // The form read together with the factor's position must be the one NormalForm gives, so that
  // forms from either function can be compared.
  EXPECT_EQ(form.form, NormalForm(c.answer));
  EXPECT_EQ(form.hasFactorOne, c.hasFactorOne);
  EXPECT_EQ(form.factorOneLast, c.factorOneLast);
  EXPECT_EQ(form.restLength, c.restLength);
}

// Last means multiplied on at the very end of the text. 6+8-4/1 divides, and in 6+8-(4*1) a
// parenthesis still follows, so both keep their full length. In 9+(3-2)*1 both factors are worth 1
// and the plain 1 counts as the value, which leaves (3-2) as the factor, and that is not last.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerFormTest,
    ::testing::Values(FormCase{"6+8-4*1", true, true, 5}, FormCase{"2+8*(4-3)", true, true, 3},
                      FormCase{"(6+8-4)*1", true, true, 7}, FormCase{"1*6+8-4", true, false, 7},
                      FormCase{"6+8-4/1", true, false, 7}, FormCase{"6+8-(4*1)", true, false, 9},
                      FormCase{"9+(3-2)*1", true, false, 9}, FormCase{"9+1*(3-2)", true, true, 3},
                      FormCase{"2*7-1-3", false, false, 7},
                      FormCase{"(7-2)*(3-1)", false, false, 11}));

// The reading is stricter than the game's evaluation: a blank, as in "7 +3", and an empty pair of
// parentheses are refused here, so blanks have to be gone before the call.
TEST(NormalFormTest, EmptyForWhatIsNotAnExpression) {
  for (const char* text : {"", "7+", "+7", "(7+3", "7+3)", "7+()3", "7+x", "7 +3", "7++3"}) {
    EXPECT_EQ(NormalForm(text), "") << text;
  }
  // Nesting this deep must end in a refusal; a reader that recursed once per parenthesis without a
  // bound could exhaust the stack.
  EXPECT_EQ(NormalForm(std::string(100000, '(') + "7" + std::string(100000, ')')), "");
  // Nor for one that the game refuses to work out.
  for (const char* text : {"7/2+3", "7/(3-3)", "99999999999*99999999999", "99999999999999999999"}) {
    // In turn: a remainder, a division by zero, a product of about 10^22 where 64 bits end near
    // 9.2 * 10^18, and a single number of 20 digits that is already too large.
    EXPECT_EQ(NormalForm(text), "") << text;
  }
}

}  // namespace
}  // namespace zunoria
