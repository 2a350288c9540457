/*
 * Feeds typed text to ReadOwnQuestion and checks what comes back: four plain ASCII digits, or a
 * refusal. One table fixes the exact digits and the exact Japanese message, a second fixes the
 * reason, the character shown and the count behind that message. Between the two, very long pastes
 * check that neither length nor a high digit count ends the reading early. A non-digit takes
 * precedence over a wrong count throughout, so the expected values depend on that order of checks.
 */
#include "game/own_question.h"

#include <gtest/gtest.h>

#include <string>

namespace zunoria {
namespace {

// Each row fills either digits or refusal and leaves the other empty.
struct OwnCase {
  const char* name;
  const char* typed;
  const char* digits;   // taken, or empty
  const char* refusal;  // the message, or empty
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// OwnCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const OwnCase& c, std::ostream* os) { *os << c.name; }

class OwnQuestionTest : public ::testing::TestWithParam<OwnCase> {};

TEST_P(OwnQuestionTest, TakenOrRefusedWithWhatIsWrong) {
  const OwnCase& c = GetParam();
  // Both fields are compared for each row, so a refusal that still carried digits would fail, and
  // so would a question taken with a message left in it.
  const OwnQuestion read = ReadOwnQuestion(c.typed);
  EXPECT_EQ(read.digits, c.digits);
  EXPECT_EQ(read.refusal, c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OwnQuestionTest,
    ::testing::Values(
        OwnCase{"four_digits", "3719", "3719", ""}, OwnCase{"order_kept", "9876", "9876", ""},
        OwnCase{"blanks_passed_over", " 3 7\t1　9 ", "3719", ""},
        OwnCase{"full_width_digits", "３７１９", "3719", ""},
        // A ticket's or a plate's four digits, as they are: 0 and repeats included.
        OwnCase{"a_zero", "1230", "1230", ""}, OwnCase{"a_full_width_zero", "１２３０", "1230", ""},
        OwnCase{"a_plate", "0815", "0815", ""}, OwnCase{"a_repeat", "1123", "1123", ""},
        OwnCase{"two_pairs", "2020", "2020", ""}, OwnCase{"all_the_same", "7777", "7777", ""},
        OwnCase{"all_zero", "0000", "0000", ""},
        OwnCase{"full_width_repeats", "０８０８", "0808", ""},
        OwnCase{"too_few", "123", "",
                "数字が足りません（3個）。0～9の数字を４個入力してください。"},
        OwnCase{"one", "5", "", "数字が足りません（1個）。0～9の数字を４個入力してください。"},
        OwnCase{"nothing", "", "", "0～9の数字を４個入力してください"},
        OwnCase{"blanks_only", "  ", "", "0～9の数字を４個入力してください"},
        OwnCase{"too_many", "12345", "",
                "数字が多すぎます（5個）。0～9の数字を４個入力してください。"},
        OwnCase{"a_letter", "12a4", "",
                "数字以外の文字「a」が入っています。0～9の数字を４個入力してください。"},
        OwnCase{"a_sign", "-123", "",
                "数字以外の文字「-」が入っています。0～9の数字を４個入力してください。"},
        OwnCase{"a_kanji", "1二34", "",
                "数字以外の文字「二」が入っています。0～9の数字を４個入力してください。"},
        // Every kind of blank, as a paste from a page or a document brings them.
        OwnCase{"no_break_spaces_passed_over", "1\u00A02\u00A03 4", "1234", ""},
        OwnCase{"zero_width_spaces_passed_over", "\u200B1\u200B2\u200B3\u200B4\uFEFF", "1234", ""},
        OwnCase{"unicode_spaces_passed_over", "\u20001\u20092\u202F3\u205F4\u3000\n", "1234", ""},
        // What cannot be seen, or would turn the message around, is named by its code.
        OwnCase{"a_right_to_left_override", "12\u202E34", "",
                "数字以外の文字「U+202E」が入っています。0～9の数字を４個入力してください。"},
        OwnCase{"a_right_to_left_mark", "\u200F1234", "",
                "数字以外の文字「U+200F」が入っています。0～9の数字を４個入力してください。"},
        OwnCase{"a_joiner", "12\u200D34", "",
                "数字以外の文字「U+200D」が入っています。0～9の数字を４個入力してください。"},
        OwnCase{"a_combining_mark", "12\u030134", "",
                "数字以外の文字「U+0301」が入っています。0～9の数字を４個入力してください。"},
        OwnCase{"a_tag_character", "12\U000E004134", "",
                "数字以外の文字「U+E0041」が入っています。0～9の数字を４個入力してください。"},
        OwnCase{"a_control_character",
                "12\x01"
                "34",
                "", "数字以外の文字「U+0001」が入っています。0～9の数字を４個入力してください。"},
        OwnCase{"broken_utf8",
                "12\xE3\x81"
                "4",
                "", "数字以外の文字が入っています。0～9の数字を４個入力してください。"},
        // A character that is no digit is named before the count.
        OwnCase{"letter_before_count", "0x1", "",
                "数字以外の文字「x」が入っています。0～9の数字を４個入力してください。"},
        OwnCase{"zeros_too_few", "000", "",
                "数字が足りません（3個）。0～9の数字を４個入力してください。"},
        OwnCase{"repeats_too_many", "11111", "",
                "数字が多すぎます（5個）。0～9の数字を４個入力してください。"}),
    [](const ::testing::TestParamInfo<OwnCase>& info) { return std::string(info.param.name); });

// A paste of any length is read whole: a megabyte of blanks around the digits is passed over,
// a megabyte of digits counted.
TEST(OwnQuestionTest, AMegabytePasteIsReadWhole) {
  const std::string blanks(std::size_t{1} << 20, ' ');
  EXPECT_EQ(ReadOwnQuestion(blanks + "3719" + blanks).digits, "3719");
  // Each round adds 6 bytes in UTF-8, 2 for U+00A0, 1 for the digit and 3 for U+200B, so the text
  // ends up with 174763 digits.
  std::string digits;
  while (digits.size() < (std::size_t{1} << 20)) digits += "\u00A01\u200B";
  // The refused character comes last, after far too many digits. Stopping at the fifth digit would
  // give the too-many message instead.
  const OwnQuestion many = ReadOwnQuestion(digits + "\u202E");
  EXPECT_EQ(many.refusal,
            "数字以外の文字「U+202E」が入っています。0～9の数字を４個入力してください。");
}

// What the refusal says in any language: why, and the character or the count it names.
struct ReasonCase {
  const char* name;
  const char* typed;
  OwnRefusal reason;
  // The character itself or its U+ code for NotADigit, empty for the other reasons.
  const char* shown;
  // Set for TooFew and TooMany; the other rows expect 0, even "12a3", which holds three digits.
  std::size_t count;
};

class OwnRefusalTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(OwnRefusalTest, WhyAndWhat) {
  const ReasonCase& c = GetParam();
  const OwnQuestion read = ReadOwnQuestion(c.typed);
  EXPECT_EQ(read.reason, c.reason);
  EXPECT_EQ(read.shown, c.shown);
  EXPECT_EQ(read.count, c.count);
  // The message has to be empty exactly when there is no reason to refuse.
  EXPECT_EQ(read.refusal.empty(), c.reason == OwnRefusal::None);
}

// A lone blank is Empty, not TooFew with a count of 0. The byte FF cannot occur in UTF-8, which
// makes that row Unreadable, with nothing to show.
INSTANTIATE_TEST_SUITE_P(
    Inputs, OwnRefusalTest,
    ::testing::Values(ReasonCase{"taken", "3719", OwnRefusal::None, "", 0},
                      ReasonCase{"bytes",
                                 "12\xFF"
                                 "3",
                                 OwnRefusal::Unreadable, "", 0},
                      ReasonCase{"letter", "12a3", OwnRefusal::NotADigit, "a", 0},
                      ReasonCase{"unseen", "123\u202E4", OwnRefusal::NotADigit, "U+202E", 0},
                      ReasonCase{"repeats", "1123", OwnRefusal::None, "", 0},
                      ReasonCase{"nothing", " ", OwnRefusal::Empty, "", 0},
                      ReasonCase{"too_few", "123", OwnRefusal::TooFew, "", 3},
                      ReasonCase{"too_many", "123456", OwnRefusal::TooMany, "", 6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zunoria
