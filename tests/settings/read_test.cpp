// Reading one value as a profile reader does: the line forms, matching, trimming and the cut.
#include <gtest/gtest.h>

#include <string>

#include "settings/settings_file.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using namespace std::string_literals;
using settings_test::TempDir;

// One file and one lookup in it. Section and key are what the test asks for, so they may differ
// from the file's spelling in case or blanks.
struct ReadCase {
  const char* name;
  // A std::string, so it can hold NUL bytes. Rows containing \0 need the s suffix: a plain literal
  // would be cut at the first NUL, and MAX=12\0tail would shrink to MAX=12.
  std::string content;
  const char* section;
  const char* key;
  // Empty for a missing section, a missing key and an empty value alike; the reader does not tell
  // them apart.
  std::string expected;
};

// GoogleTest calls this through argument-dependent lookup, so a failure shows the row's name
// instead of the struct's raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadTest : public ::testing::TestWithParam<ReadCase> {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_ / "zunoria.ini";
};

TEST_P(ReadTest, ReadsTheValueAProfileReaderWould) {
  settings_test::WriteBytes(file_, GetParam().content);
  EXPECT_EQ(GetIniValue(file_, GetParam().section, GetParam().key), GetParam().expected);
}

// Some rows traced: in double_quotes_and_inner_spaces the outer quotes go first, then the blanks
// inside them, leaving 12. In section_twice_only_first_searched the first [Data] lacks MAX, and
// [data] counts as the same name but is not searched, so the result is empty. In
// unclosed_section_line "[Data" opens no section, so MAX=1 belongs to none. A section name ends at
// the last bracket of its line: "[Da]ta]" is Da]ta.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadTest,
    ::testing::Values(
        ReadCase{"plain", "[Data]\r\nXPOS=1200\r\nMAX=12\r\n", "Data", "MAX", "12"},
        ReadCase{"missing_section", "[Other]\r\nMAX=12\r\n", "Data", "MAX", ""},
        ReadCase{"missing_key", "[Data]\r\nXPOS=1\r\n", "Data", "MAX", ""},
        ReadCase{"negative_position", "[Data]\r\nXPOS=-1200\r\n", "Data", "XPOS", "-1200"},
        ReadCase{"spaces_around", "[Data]\r\n  MAX  =   12   \r\n", "Data", "MAX", "12"},
        ReadCase{"tabs_around", "\t[Data]\t\n\tMAX\t=\t12\t\n", "Data", "MAX", "12"},
        ReadCase{"no_inline_comment", "[Data]\nMAX=12 ; best\n", "Data", "MAX", "12 ; best"},
        ReadCase{"double_quotes_and_inner_spaces", "[Data]\nMAX=\"  12  \"\n", "Data", "MAX", "12"},
        ReadCase{"single_quotes", "[Data]\nMAX='a b'\n", "Data", "MAX", "a b"},
        ReadCase{"unmatched_quotes_kept", "[Data]\nMAX=\"12'\n", "Data", "MAX", "\"12'"},
        ReadCase{"lone_quote_kept", "[Data]\nMAX=\"\n", "Data", "MAX", "\""},
        ReadCase{"value_with_equals", "[Data]\nMAX=a=b\n", "Data", "MAX", "a=b"},
        ReadCase{"empty_value", "[Data]\nMAX=\nYPOS=3\n", "Data", "MAX", ""},
        ReadCase{"names_ignore_case", "[dAtA]\nmax=3\n", "Data", "MAX", "3"},
        ReadCase{"key_twice_first_wins", "[Data]\nMAX=1\nMAX=2\n", "Data", "MAX", "1"},
        ReadCase{"section_twice_only_first_searched", "[Data]\nXPOS=1\n[data]\nMAX=2\n", "Data",
                 "MAX", ""},
        ReadCase{"key_of_another_section", "[Other]\nMAX=9\n[Data]\nXPOS=1\n", "Data", "MAX", ""},
        ReadCase{"entry_before_any_section", "MAX=5\n[Data]\n", "Data", "MAX", ""},
        ReadCase{"commented_out", "[Data]\n;MAX=5\n  ; MAX=6\n", "Data", "MAX", ""},
        ReadCase{"line_without_equals", "[Data]\nMAX\n", "Data", "MAX", ""},
        ReadCase{"unclosed_section_line", "[Data\nMAX=1\n", "Data", "MAX", ""},
        ReadCase{"blanks_inside_the_brackets", "[ Data ]\r\nMAX=12\r\n", "Data", "MAX", "12"},
        ReadCase{"tabs_inside_the_brackets", "[\tdata \t]\nMAX=12\n", "Data", "MAX", "12"},
        ReadCase{"blanks_around_the_name_asked", "[Data]\nMAX=12\n", " Data\t", "MAX", "12"},
        ReadCase{"blanks_inside_the_name_matter", "[D ata]\nMAX=12\n", "Data", "MAX", ""},
        ReadCase{"blank_section_is_no_name", "[  ]\nMAX=12\n", " ", "MAX", ""},
        ReadCase{"trimmed_first_section_wins", "[ Data ]\nMAX=1\n[Data]\nMAX=2\n", "Data", "MAX",
                 "1"},
        ReadCase{"text_after_section_bracket", "[Data] ; window\nMAX=4\n", "Data", "MAX", "4"},
        ReadCase{"section_name_runs_to_last_bracket", "[Da]ta]\nMAX=4\n", "Da]ta", "MAX", "4"},
        ReadCase{"lf_lines", "[Data]\nXPOS=1\nMAX=12\n", "Data", "MAX", "12"},
        ReadCase{"cr_lines", "[Data]\rXPOS=1\rMAX=12\r", "Data", "MAX", "12"},
        ReadCase{"mixed_lines", "[Data]\r\nXPOS=1\rYPOS=2\nMAX=12", "Data", "MAX", "12"},
        ReadCase{"utf8_bom_before_section", "\xEF\xBB\xBF[Data]\r\nMAX=12\r\n", "Data", "MAX",
                 "12"},
        ReadCase{"nul_ends_the_value", "[Data]\nMAX=12\0tail\n"s, "Data", "MAX", "12"},
        ReadCase{"binary_junk_around",
                 "\x01\xff\0junk\n[Data]\n\x80\x81=\x82\n\xfe\xff\0\nMAX=12\n\x93\xfa\n"s, "Data",
                 "MAX", "12"},
        ReadCase{"shift_jis_and_utf8_neighbours",
                 "[\x83\x66\x81\x5b\x83\x5e]\nMAX=1\n[Data]\n\xe6\x97\xa5=\xe6\x9c\xac\nMAX=7\n",
                 "Data", "MAX", "7"}),
    [](const auto& info) { return std::string(info.param.name); });

// One long value as stored in the file and as it must come back.
struct CutCase {
  const char* name;
  std::string stored;
  std::string expected;
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class CutTest : public ::testing::TestWithParam<CutCase> {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_ / "zunoria.ini";
};

// The reader's buffer holds 510 characters; spaces are trimmed from what fits.
TEST_P(CutTest, LongValuesAreCutTo510) {
  // MAX comes after the long value, so the last check fails if the reader takes the cut-off rest
  // for a new line or stops there.
  settings_test::WriteBytes(file_, "[Data]\r\nLONG=" + GetParam().stored + "\r\nMAX=1\r\n");
  EXPECT_EQ(GetIniValue(file_, "Data", "LONG"), GetParam().expected);
  EXPECT_EQ(GetIniValue(file_, "Data", "MAX"), "1");
}

// The last two rows fix the order of steps. Quotes: 513 characters are stored, 511 remain without
// the quotes, 510 after the cut; cutting first would lose the closing quote and leave the opening
// one in the value. Spaces: 505 letters and 10 spaces are followed by d; the cut at 510 keeps 5
// spaces, and trimming them leaves 505.
INSTANTIATE_TEST_SUITE_P(
    Values, CutTest,
    ::testing::Values(CutCase{"length_509", std::string(509, 'a'), std::string(509, 'a')},
                      CutCase{"length_510", std::string(510, 'a'), std::string(510, 'a')},
                      CutCase{"length_511", std::string(511, 'a'), std::string(510, 'a')},
                      CutCase{"length_5000", std::string(5000, 'a'), std::string(510, 'a')},
                      CutCase{"quotes_removed_before_the_cut",
                              std::string(1, '"').append(511, 'b').append(1, '"'),
                              std::string(510, 'b')},
                      CutCase{"spaces_at_the_cut_trimmed",
                              std::string(505, 'c').append(10, ' ').append("d"),
                              std::string(505, 'c')}),
    [](const auto& info) { return std::string(info.param.name); });

class ReadFileTest : public ::testing::Test {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_ / "zunoria.ini";
};

TEST_F(ReadFileTest, MissingFileReadsEmptyAndIsNotCreated) {
  EXPECT_EQ(GetIniValue(file_, "Data", "XPOS"), "");
  // Neither the file nor the folders above it may appear: a lookup must not create what it does
  // not find.
  EXPECT_EQ(GetIniValue(dir_ / "no" / "such" / "dir.ini", "Data", "XPOS"), "");
  EXPECT_TRUE(settings_test::EntryNames(dir_.path()).empty());
}

TEST_F(ReadFileTest, ReadingLeavesTheFileAlone) {
  const std::string content = "[Data]\nMAX=\"12\"\n";
  settings_test::WriteBytes(file_, content);
  const struct stat before = settings_test::StatOf(file_);
  EXPECT_EQ(GetIniValue(file_, "Data", "MAX"), "12");
  // A missing key must not be added to the file either.
  EXPECT_EQ(GetIniValue(file_, "Data", "XPOS"), "");
  const struct stat after = settings_test::StatOf(file_);
  EXPECT_EQ(settings_test::ReadBytes(file_), content);
  // A rewrite through a temporary file and a rename would leave equal bytes but a new inode.
  EXPECT_EQ(after.st_ino, before.st_ino);
  // Seconds alone would miss a rewrite within the same second, hence both parts.
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(settings_test::EntryNames(dir_.path()), std::vector<std::string>{"zunoria.ini"});
}

}  // namespace
}  // namespace zunoria
