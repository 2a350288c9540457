// Things in the settings file's place that must neither hang a read, fill memory, nor be
// replaced by a write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "settings/settings_file.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using settings_test::TempDir;

constexpr std::size_t kLimit = std::size_t{1} << 20;
const std::string kHead = "[Data]\r\nMAX=12\r\n";

// A settings file padded with a comment line to the given size.
std::string PaddedFile(std::size_t size) {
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
  const auto entries = settings_test::EntryNames(dir_.path());
  EXPECT_EQ(GetIniValue(file_, "Data", "MAX"), "");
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
                       settings_test::WriteBytes(p, kHead);
                       std::filesystem::resize_file(p, std::uintmax_t{1} << 30);
                     },
                     [](const auto& p) {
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
                       return std::filesystem::is_symlink(p) && IsFifo(p.parent_path() / "fifo");
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zunoria
