// Things in the settings file's place that must neither hang a read, fill memory, nor be
// replaced by a write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "settings/settings_file.h"
#include "settings/settings_record.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using settings_test::TempDir;

// 1 MiB, 1048576 bytes: the tests below expect a file of exactly this size to be read and one a
// byte longer to read as empty.
constexpr std::size_t kLimit = std::size_t{1} << 20;
const std::string kHead = "[Data]\r\nMAX=12\r\n";

// A settings file padded with a comment line to the given size.
std::string PaddedFile(std::size_t size) {
  // The head is 16 bytes and the semicolon makes 17; two more are kept for the final line break.
  // For kLimit that leaves 1048557 x's. A size under 19 would wrap the unsigned subtraction.
  std::string bytes = kHead + ";";
  bytes.append(size - bytes.size() - 2, 'x');
  return bytes + "\r\n";
}

class SizeLimitTest : public ::testing::Test {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_ / "zunoria.ini";
};

TEST_F(SizeLimitTest, AFileOfTheLimitIsReadAndWritten) {
  const std::string bytes = PaddedFile(kLimit);
  ASSERT_EQ(bytes.size(), kLimit);
  settings_test::WriteBytes(file_, bytes);
  EXPECT_EQ(GetIniValue(file_, "Data", "MAX"), "12");
  PutIniValue(file_, "Data", "MAX", "13");
  EXPECT_EQ(GetIniValue(file_, "Data", "MAX"), "13");
}

// Turning 12 into 123 adds one byte: at kLimit that makes kLimit + 1 and must be refused, at
// kLimit - 1 it lands on kLimit and is stored. With the two edges the gain is 18, so kLimit - 18
// just fits and kLimit - 17 ends one byte over.
struct GrowthCase {
  const char* name;
  std::size_t size;   // of the file before
  bool whole_record;  // the closing step's three values, else one best count on its own
  const char* best;
  bool written;
};

void PrintTo(const GrowthCase& c, std::ostream* out) { *out << c.name; }

class GrowthTest : public SizeLimitTest, public ::testing::WithParamInterface<GrowthCase> {};

// A save that would take the file past what the reader takes is not made: the file stays as it
// was and goes on being read, rather than the game starting afresh from then on.
TEST_P(GrowthTest, NoSaveTakesTheFilePastTheLimit) {
  const GrowthCase& c = GetParam();
  const std::string before = PaddedFile(c.size);
  settings_test::WriteBytes(file_, before);
  if (c.whole_record) {
    SaveSettings(file_, {"15", "30", std::stoi(c.best)});
  } else {
    PutIniValue(file_, "Data", "MAX", c.best);
  }
  const std::string after = settings_test::ReadBytes(file_);
  EXPECT_LE(after.size(), kLimit);
  EXPECT_EQ(GetIniValue(file_, "Data", "MAX"), c.written ? c.best : "12");
  // In position_a_byte_too_many the best is 12 before and after, so the check above passes either
  // way; comparing the bytes is what shows that no edge was stored.
  if (!c.written) {
    EXPECT_EQ(after, before);
  }
  EXPECT_EQ(settings_test::EntryNames(dir_.path()), std::vector<std::string>{"zunoria.ini"});
}

// Storing both edges after the best count adds "XPOS=15\r\nYPOS=30\r\n", 18 bytes.
INSTANTIATE_TEST_SUITE_P(
    Sizes, GrowthTest,
    ::testing::Values(GrowthCase{"same_length_at_the_limit", kLimit, false, "13", true},
                      GrowthCase{"one_digit_more_at_the_limit", kLimit, false, "123", false},
                      GrowthCase{"one_digit_more_a_byte_under", kLimit - 1, false, "123", true},
                      GrowthCase{"position_just_fits", kLimit - 18, true, "12", true},
                      GrowthCase{"position_a_byte_too_many", kLimit - 17, true, "12", false},
                      GrowthCase{"position_far_under", kLimit / 2, true, "40", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnusableCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  std::function<bool(const std::filesystem::path&)> still_there;
};

void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.name; }

class UnusableFileTest : public ::testing::TestWithParam<UnusableCase> {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_ / "zunoria.ini";
};

TEST_P(UnusableFileTest, ReadsEmptyAndIsNeverReplaced) {
  GetParam().make(file_);
  // Listed after make, because an obstacle may bring a second name: link_to_a_fifo leaves both
  // fifo and zunoria.ini. The comparison at the end then shows up stray temporaries.
  const auto entries = settings_test::EntryNames(dir_.path());
  EXPECT_EQ(GetIniValue(file_, "Data", "MAX"), "");
  // kHead has a MAX but no XPOS, so where the obstacle holds that text the writes try both a
  // replacement and a new entry.
  PutIniValue(file_, "Data", "MAX", "13");
  PutIniValue(file_, "Data", "XPOS", "1");
  EXPECT_TRUE(GetParam().still_there(file_));
  EXPECT_EQ(settings_test::EntryNames(dir_.path()), entries);
}

bool IsFifo(const std::filesystem::path& p) { return std::filesystem::is_fifo(p); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnusableFileTest,
    ::testing::Values(
        UnusableCase{
            "one_byte_over_the_limit",
            [](const auto& p) { settings_test::WriteBytes(p, PaddedFile(kLimit + 1)); },
            [](const auto& p) { return settings_test::ReadBytes(p) == PaddedFile(kLimit + 1); }},
        UnusableCase{"sparse_gigabyte",
                     [](const auto& p) {
                       // The head holds MAX=12, so a reader that took just the beginning of the
                       // file would return 12 and fail the test, which wants an empty value.
                       settings_test::WriteBytes(p, kHead);
                       // Growing the file this way adds zeros without writing them, so 1073741824
                       // bytes, 1024 times kLimit, need next to no disk on a file system that
                       // supports holes.
                       std::filesystem::resize_file(p, std::uintmax_t{1} << 30);
                     },
                     [](const auto& p) {
                       // Size alone is compared; ReadBytes would pull the whole gigabyte into
                       // memory.
                       return std::filesystem::file_size(p) == (std::uintmax_t{1} << 30);
                     }},
        UnusableCase{"directory",
                     [](const auto& p) {
                       std::filesystem::create_directory(p);
                       settings_test::WriteBytes(p / "inside", kHead);
                     },
                     [](const auto& p) {
                       return std::filesystem::is_directory(p) &&
                              settings_test::ReadBytes(p / "inside") == kHead;
                     }},
        UnusableCase{"fifo", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
                     IsFifo},
        UnusableCase{"link_to_a_fifo",
                     [](const auto& p) {
                       const auto fifo = p.parent_path() / "fifo";
                       ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
                       std::filesystem::create_symlink(fifo, p);
                     },
                     [](const auto& p) {
                       // is_symlink looks at the link itself, the second test at its target: a
                       // write must put a file neither over the link nor over the FIFO behind it.
                       return std::filesystem::is_symlink(p) && IsFifo(p.parent_path() / "fifo");
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zunoria
