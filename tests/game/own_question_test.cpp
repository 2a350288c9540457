/*
 * Feeds typed text to ReadOwnQuestion and checks the two strings it gives back, the digits taken
 * and the message of refusal. One table drives one parameterized test, so a new input needs only a
 * new row. In the rows exactly one of the two strings is filled: accepted text has no refusal, and
 * refused text has no digits.
 */
#include "game/own_question.h"

#include <gtest/gtest.h>

#include <string>

namespace zunoria {
namespace {

struct OwnCase {
  const char* name;
  const char* typed;
  const char* digits;   // taken, or empty
  const char* refusal;  // the message, or empty
};

// gtest finds this by argument-dependent lookup and prints the case's name instead of the struct's
// raw bytes.
void PrintTo(const OwnCase& c, std::ostream* os) { *os << c.name; }

class OwnQuestionTest : public ::testing::TestWithParam<OwnCase> {};

TEST_P(OwnQuestionTest, TakenOrRefusedWithWhatIsWrong) {
  const OwnCase& c = GetParam();
  const OwnQuestion read = ReadOwnQuestion(c.typed);
  // Both fields are compared for refused text too, so "1230" must give no digits at all, not the
  // "123" before the zero.
  EXPECT_EQ(read.digits, c.digits);
  EXPECT_EQ(read.refusal, c.refusal);
}

// The control character and the broken UTF-8 expect the message without a quoted character. Their
// literals are split because a hex escape takes in each hex digit that follows: "\x0134" would be
// one escape.
INSTANTIATE_TEST_SUITE_P(
    Inputs, OwnQuestionTest,
    ::testing::Values(
        OwnCase{"four_digits", "3719", "3719", ""}, OwnCase{"order_kept", "9876", "9876", ""},
        OwnCase{"blanks_passed_over", " 3 7\t1　9 ", "3719", ""},
        OwnCase{"full_width_digits", "３７１９", "3719", ""},
        OwnCase{"a_zero", "1230", "", "0は使えません。1～9の数字を４個入力してください"},
        OwnCase{"a_full_width_zero", "１２３０", "",
                "0は使えません。1～9の数字を４個入力してください"},
        OwnCase{"a_repeat", "1213", "",
                "同じ数字「1」が２回以上あります。違う数字を４個入力してください"},
        OwnCase{"all_the_same", "7777", "",
                "同じ数字「7」が２回以上あります。違う数字を４個入力してください"},
        OwnCase{"too_few", "123", "", "数字が足りません（3個）。違う数字を４個入力してください"},
        OwnCase{"one", "5", "", "数字が足りません（1個）。違う数字を４個入力してください"},
        OwnCase{"nothing", "", "", "1～9の数字を４個入力してください"},
        OwnCase{"blanks_only", "  ", "", "1～9の数字を４個入力してください"},
        OwnCase{"too_many", "12345", "", "数字が多すぎます（5個）。違う数字を４個入力してください"},
        OwnCase{"a_letter", "12a4", "",
                "数字以外の文字「a」が入っています。1～9の数字を４個入力してください"},
        OwnCase{"a_sign", "-123", "",
                "数字以外の文字「-」が入っています。1～9の数字を４個入力してください"},
        OwnCase{"a_kanji", "1二34", "",
                "数字以外の文字「二」が入っています。1～9の数字を４個入力してください"},
        OwnCase{"a_control_character",
                "12\x01"
                "34",
                "", "数字以外の文字が入っています。1～9の数字を４個入力してください"},
        OwnCase{"broken_utf8",
                "12\xE3\x81"
                "4",
                "", "数字以外の文字が入っています。1～9の数字を４個入力してください"},
        // The first fault in this order: a character that is no digit, a 0, a repeat, the count.
        OwnCase{"letter_before_zero", "0x12", "",
                "数字以外の文字「x」が入っています。1～9の数字を４個入力してください"},
        OwnCase{"zero_before_repeat", "1100", "",
                "0は使えません。1～9の数字を４個入力してください"},
        OwnCase{"repeat_before_count", "112", "",
                "同じ数字「1」が２回以上あります。違う数字を４個入力してください"}),
    [](const ::testing::TestParamInfo<OwnCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zunoria
