// Storing one value: where it goes, what stays byte for byte, and when the file is not touched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "settings/settings_file.h"
#include "tests/settings/child_process.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using namespace std::string_literals;
using settings_test::ReadBytes;
using settings_test::TempDir;
using settings_test::WriteBytes;

class WriteFileTest : public ::testing::Test {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_ / "zunoria.ini";
};

TEST_F(WriteFileTest, NewFileHasTheProfileWritersForm) {
  // With no file to copy a line ending from, CRLF is expected, and the later keys follow in the
  // order they were stored.
  PutIniValue(file_, "Data", "XPOS", "-1200");
  PutIniValue(file_, "Data", "YPOS", "99999");
  PutIniValue(file_, "Data", "MAX", "12");
  EXPECT_EQ(ReadBytes(file_), "[Data]\r\nXPOS=-1200\r\nYPOS=99999\r\nMAX=12\r\n");
  EXPECT_EQ(settings_test::EntryNames(dir_.path()), std::vector<std::string>{"zunoria.ini"});
}

TEST_F(WriteFileTest, ValuesWrittenByOneRunAreReadByTheNext) {
  // The writes run in a child process, so the reads below have to get their values from the disk
  // and not from anything PutIniValue kept in memory. MAX is stored twice to show that the later
  // value wins.
  const auto written = settings_test::RunInChild(settings_test::RunAs::kSameUser, [&] {
    PutIniValue(file_, "Data", "MAX", "12");
    PutIniValue(file_, "Data", "XPOS", "-300");
    PutIniValue(file_, "Data", "MAX", "13");
    return std::string();
  });
  ASSERT_EQ(written.exit_code, 0);
  EXPECT_EQ(GetIniValue(file_, "Data", "MAX"), "13");
  // Section and key are matched without regard to case; the missing YPOS below reads as an empty
  // string rather than an error.
  EXPECT_EQ(GetIniValue(file_, "data", "xpos"), "-300");
  EXPECT_EQ(GetIniValue(file_, "Data", "YPOS"), "");
}

// before and after are std::string because the binary case contains NUL bytes, at which a plain C
// string would end; its literals carry the s suffix for the same reason.
struct WriteCase {
  const char* name;
  std::string before;
  const char* key;
  const char* value;
  std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class WriteTest : public WriteFileTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteTest, ChangesOnlyTheEntryItWrites) {
  WriteBytes(file_, GetParam().before);
  PutIniValue(file_, "Data", GetParam().key, GetParam().value);
  EXPECT_EQ(ReadBytes(file_), GetParam().after);
}

// A replaced value keeps the text in front of it but loses trailing blanks: "  MAX = 3  " becomes
// "  MAX = 12". A new key goes after the last entry of the first matching section, so after XPOS=1
// and ahead of the note and comment lines, or right under the header if there are no entries. A
// missing section is appended at the end. Added lines use the file's own line ending: after an
// unended "A=1" in a CR file comes the missing CR, then the section and key, both ended by CR. A
// file without line breaks gets CRLF.
INSTANTIATE_TEST_SUITE_P(
    Placement, WriteTest,
    ::testing::Values(
        WriteCase{"empty_file", "", "MAX", "12", "[Data]\r\nMAX=12\r\n"},
        WriteCase{"replace_crlf", "[Data]\r\nXPOS=1\r\nMAX=3\r\nYPOS=2\r\n", "MAX", "12",
                  "[Data]\r\nXPOS=1\r\nMAX=12\r\nYPOS=2\r\n"},
        WriteCase{"replace_lf", "[Data]\nXPOS=1\nMAX=3\n", "MAX", "12", "[Data]\nXPOS=1\nMAX=12\n"},
        WriteCase{"replace_cr", "[Data]\rMAX=3\rXPOS=1\r", "MAX", "12", "[Data]\rMAX=12\rXPOS=1\r"},
        WriteCase{"replace_keeps_the_spacing_before_the_value", "[Data]\r\n  MAX = 3  \r\n", "MAX",
                  "12", "[Data]\r\n  MAX = 12\r\n"},
        WriteCase{"replace_an_empty_value", "[Data]\nMAX=   \nXPOS=1\n", "MAX", "12",
                  "[Data]\nMAX=12\nXPOS=1\n"},
        WriteCase{"replace_a_quoted_value", "[Data]\nMAX=\"3\"\n", "MAX", "12", "[Data]\nMAX=12\n"},
        WriteCase{"leading_blanks_of_the_value_dropped", "[Data]\nMAX=3\n", "MAX", " \t12",
                  "[Data]\nMAX=12\n"},
        WriteCase{"names_ignore_case_and_keep_their_spelling", "[dATA]\nmax=3\n", "MAX", "12",
                  "[dATA]\nmax=12\n"},
        WriteCase{"blanks_inside_the_brackets_updated_in_place", "[ Data ]\r\nMAX=3\r\n", "MAX",
                  "12", "[ Data ]\r\nMAX=12\r\n"},
        WriteCase{"new_key_in_a_section_with_blanks_inside", "[\tData  ]\nXPOS=1\n[Other]\n", "MAX",
                  "12", "[\tData  ]\nXPOS=1\nMAX=12\n[Other]\n"},
        WriteCase{"key_twice_only_the_first_changes", "[Data]\nMAX=1\nMAX=2\n", "MAX", "12",
                  "[Data]\nMAX=12\nMAX=2\n"},
        WriteCase{"section_twice_new_key_goes_to_the_first", "[Data]\nXPOS=1\n[Data]\nYPOS=2\n",
                  "MAX", "12", "[Data]\nXPOS=1\nMAX=12\n[Data]\nYPOS=2\n"},
        WriteCase{"new_key_after_the_last_entry",
                  "[Data]\nXPOS=1\nnote\n; comment\n\n[Other]\nA=1\n", "MAX", "12",
                  "[Data]\nXPOS=1\nMAX=12\nnote\n; comment\n\n[Other]\nA=1\n"},
        WriteCase{"new_key_in_a_section_without_entries", "[Data]\n;MAX=1\n", "MAX", "12",
                  "[Data]\nMAX=12\n;MAX=1\n"},
        WriteCase{"new_key_after_an_unended_last_line", "[Data]\r\nXPOS=1", "MAX", "12",
                  "[Data]\r\nXPOS=1\r\nMAX=12\r\n"},
        WriteCase{"new_section_at_the_end", "; mine\n[Other]\nMAX=1\n", "MAX", "12",
                  "; mine\n[Other]\nMAX=1\n[Data]\nMAX=12\n"},
        WriteCase{"new_section_after_an_unended_last_line", "[Other]\rA=1", "MAX", "12",
                  "[Other]\rA=1\r[Data]\rMAX=12\r"},
        WriteCase{"new_section_after_a_lone_bom", "\xEF\xBB\xBF", "MAX", "12",
                  "\xEF\xBB\xBF[Data]\r\nMAX=12\r\n"},
        WriteCase{"section_after_a_bom_is_found", "\xEF\xBB\xBF[Data]\r\nMAX=1\r\n", "MAX", "12",
                  "\xEF\xBB\xBF[Data]\r\nMAX=12\r\n"},
        WriteCase{"binary_and_foreign_bytes_stay",
                  "\x01\xff\0junk\r\n[\x83\x66\x81\x5b]\r\n\xe6\x97\xa5=\xe6\x9c\xac\r\n"
                  "[Data]\r\n\x80=\0\x81\r\nMAX=3\r\n \t\r\n\xfe\xff"s,
                  "MAX", "12",
                  "\x01\xff\0junk\r\n[\x83\x66\x81\x5b]\r\n\xe6\x97\xa5=\xe6\x9c\xac\r\n"
                  "[Data]\r\n\x80=\0\x81\r\nMAX=12\r\n \t\r\n\xfe\xff"s}),
    [](const auto& info) { return std::string(info.param.name); });

// key and value are std::string so that a case can carry a NUL, as in value_with_nul.
struct UnchangedCase {
  const char* name;
  std::optional<std::string> before;  // nullopt: no file
  const char* section;
  std::string key;
  std::string value;
};

void PrintTo(const UnchangedCase& c, std::ostream* out) { *out << c.name; }

class UnchangedTest : public WriteFileTest, public ::testing::WithParamInterface<UnchangedCase> {};

// Neither a value already stored nor one that could not be read back as written touches the
// file: same bytes, same inode, same time stamp.
TEST_P(UnchangedTest, LeavesTheFileUntouched) {
  const UnchangedCase& c = GetParam();
  // Without a file there is no inode or time to compare; a refused value must leave the folder
  // empty, not create a file for it.
  if (!c.before) {
    PutIniValue(file_, c.section, c.key, c.value);
    EXPECT_TRUE(settings_test::EntryNames(dir_.path()).empty());
    return;
  }
  WriteBytes(file_, *c.before);
  // Taken after WriteBytes, so that the test's own write is not counted. A replacement by rename
  // would show as another inode, an overwrite in place as another time stamp, even where the bytes
  // come out equal.
  const struct stat before = settings_test::StatOf(file_);
  PutIniValue(file_, c.section, c.key, c.value);
  const struct stat after = settings_test::StatOf(file_);
  EXPECT_EQ(ReadBytes(file_), *c.before);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(settings_test::EntryNames(dir_.path()), std::vector<std::string>{"zunoria.ini"});
}

// The same_value cases compare trimmed values and ignore the case of names, so " 12 " under max
// matches " MAX =  12". Others are refused because the text would read back differently: 2, a line
// break and [Evil] would open a new section, A=B would become key A with value B=2, and ;MAX a
// comment. A blank section name is refused even where the file has a [ ] header.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnchangedTest,
    ::testing::Values(
        UnchangedCase{"same_value", "[Data]\r\nMAX=12\r\n", "Data", "MAX", "12"},
        UnchangedCase{"same_value_other_spacing", "[Data]\n MAX =  12 \t\n", "Data", "max", " 12 "},
        UnchangedCase{"same_value_no_line_end", "[Data]\nMAX=12", "Data", "MAX", "12"},
        UnchangedCase{"value_with_line_break", "[Data]\nMAX=1\n", "Data", "MAX", "2\n[Evil]"},
        UnchangedCase{"value_with_cr", "[Data]\nMAX=1\n", "Data", "MAX", "2\r"},
        UnchangedCase{"value_with_nul", "[Data]\nMAX=1\n", "Data", "MAX", "2\0"s},
        UnchangedCase{"key_with_equals", "[Data]\nMAX=1\n", "Data", "A=B", "2"},
        UnchangedCase{"key_with_outer_blank", "[Data]\nMAX=1\n", "Data", " MAX", "2"},
        UnchangedCase{"key_like_a_comment", "[Data]\nMAX=1\n", "Data", ";MAX", "2"},
        UnchangedCase{"key_like_a_section", "[Data]\nMAX=1\n", "Data", "[MAX", "2"},
        UnchangedCase{"empty_key", "[Data]\nMAX=1\n", "Data", "", "2"},
        UnchangedCase{"empty_section", "[Data]\nMAX=1\n", "", "MAX", "2"},
        UnchangedCase{"blank_section", "[ ]\nMAX=1\n", " \t", "MAX", "2"},
        UnchangedCase{"same_value_blanks_in_the_brackets", "[ Data ]\nMAX=2\n", "Data", "MAX", "2"},
        UnchangedCase{"section_with_line_break", "[Data]\nMAX=1\n", "Da\nta", "MAX", "2"},
        UnchangedCase{"no_file_and_a_line_break", std::nullopt, "Data", "MAX", "1\n2"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
  const char* name;
  std::optional<mode_t> before;  // nullopt: no file yet
  mode_t umask;
  mode_t after;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

class ModeTest : public WriteFileTest, public ::testing::WithParamInterface<ModeCase> {};

// A new file is the user's alone whatever the umask; a replaced one keeps its bits, but not
// those that would make a settings file run as its owner or stick in its folder.
TEST_P(ModeTest, ReplacementKeepsThePermissionBits) {
  const ModeCase& c = GetParam();
  const settings_test::ScopedUmask umask(c.umask);
  if (c.before) {
    WriteBytes(file_, "[Data]\nMAX=1\n");
    // chmod is not subject to the umask, creation is: in kept_0666 the mask 077 would take away
    // the group's and others' bits if the mode were given on creation.
    ASSERT_EQ(::chmod(file_.c_str(), *c.before), 0);
  }
  PutIniValue(file_, "Data", "MAX", "2");
  // Needed beside the mode check, because a write that did nothing would leave the kept_ cases
  // with the right mode.
  EXPECT_EQ(GetIniValue(file_, "Data", "MAX"), "2");
  // 07777 strips the file type but keeps setuid, setgid and sticky, so 04755 has to come out as
  // exactly 0755.
  EXPECT_EQ(settings_test::StatOf(file_).st_mode & 07777, c.after);
}

// Under umask 0277 a file created as 0600 would end up as 0400, and under umask 0 no bit is taken
// away; 0600 in both shows that the mask has no say. In all_three_dropped, 07600 loses its top
// digit and becomes 0600.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTest,
    ::testing::Values(ModeCase{"new_file_private", std::nullopt, 022, 0600},
                      ModeCase{"new_file_private_under_a_strict_umask", std::nullopt, 0277, 0600},
                      ModeCase{"new_file_private_under_an_open_umask", std::nullopt, 0, 0600},
                      ModeCase{"kept_0640", 0640, 022, 0640},
                      ModeCase{"kept_0666", 0666, 077, 0666},
                      ModeCase{"setuid_dropped", 04755, 022, 0755},
                      ModeCase{"setgid_dropped", 02660, 022, 0660},
                      ModeCase{"sticky_dropped", 01644, 022, 0644},
                      ModeCase{"all_three_dropped", 07600, 022, 0600}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriteFileTest, ALinkedSettingsFileStaysALink) {
  std::filesystem::create_directory(dir_ / "dotfiles");
  const std::filesystem::path target = dir_ / "dotfiles" / "zunoria.ini";
  WriteBytes(target, "[Data]\nMAX=1\n");
  std::filesystem::create_symlink(target, file_);
  // A rename onto file_ itself would put a regular file in the link's place and leave the target
  // at 1. The link check and the read of the target cover both halves, and the target sits in
  // another directory than the link.
  PutIniValue(file_, "Data", "MAX", "2");
  EXPECT_TRUE(std::filesystem::is_symlink(file_));
  EXPECT_EQ(ReadBytes(target), "[Data]\nMAX=2\n");
}

}  // namespace
}  // namespace zunoria
