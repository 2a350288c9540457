// A pasted answer of megabytes costs the file no more than a short one: the store keeps at most
// as many characters as the evaluator's token table has slots, a correct answer whole (without
// the blanks around it), and reads another program's megabytes back cut.
#include <gtest/gtest.h>

#include "records/records_store.h"
#include "tests/records/store_test_support.h"
#include "tests/settings/temp_dir.h"

namespace zunoria {
namespace {

using records::RecordsStore;
using records_test::At;
using records_test::RawFile;

constexpr std::size_t kTenMegabytes = std::size_t{10} << 20;
constexpr std::size_t kKeptCharacters = 100;  // the token table's slots

std::string Repeated(std::string_view piece, std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += piece;
  return text;
}

// The answers are made inside the test: as parameter values they would be built, and copied, by
// every run of this program before any test starts.
struct LongAnswerCase {
  const char* name;
  std::string (*answer)();
  bool correct;
  std::string (*kept)();
};

void PrintTo(const LongAnswerCase& c, std::ostream* out) { *out << c.name; }

class LongAnswerTest : public ::testing::TestWithParam<LongAnswerCase> {};

TEST_P(LongAnswerTest, IsKeptBounded) {
  const LongAnswerCase& c = GetParam();
  settings_test::TempDir dir;
  const auto file = dir / "records.sqlite3";
  {
    RecordsStore store(file);
    const auto question = store.DealQuestion({"6481", At(0), "normal", {}, 5});
    store.RecordCheck({question, At(9), c.answer(), c.correct ? "正解" : "演算式が誤っています",
                       c.correct, 9.0, c.correct ? "c" : ""});
  }
  RawFile raw(file);
  const std::string kept = c.kept();
  EXPECT_EQ(raw.Text("SELECT answer FROM checks"), kept);
  EXPECT_EQ(raw.Integer("SELECT length(answer) <= 100 FROM checks"), 1);
  if (c.correct) {
    RecordsStore store(file);
    const auto found = store.FoundAnswers("6481");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].answer, kept);
  }
  // Small enough that the whole file is a few pages, whatever was pasted.
  EXPECT_LT(std::filesystem::file_size(file), std::uintmax_t{256} << 10);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LongAnswerTest,
    ::testing::Values(
        LongAnswerCase{"short_with_blanks", [] { return std::string("6 + 8 - 4"); }, false,
                       [] { return std::string("6 + 8 - 4"); }},
        LongAnswerCase{"ten_megabytes_of_operators", [] { return Repeated("1+", kTenMegabytes); },
                       false, [] { return Repeated("1+", kKeptCharacters); }},
        LongAnswerCase{"correct_among_ten_megabytes_of_blanks",
                       [] { return "(6-1)" + std::string(kTenMegabytes, ' ') + "*8/4"; }, true,
                       [] { return std::string("(6-1)*8/4"); }},
        // Cut at a character's boundary, never inside one.
        LongAnswerCase{"ten_megabytes_of_kana", [] { return Repeated("あ", kTenMegabytes); }, false,
                       [] { return Repeated("あ", 3 * kKeptCharacters); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Megabytes another program (or an earlier game) left in the file are read back cut.
TEST(LongAnswerTest, StoredByAnotherProgramIsReadCut) {
  settings_test::TempDir dir;
  const auto file = dir / "records.sqlite3";
  {
    RecordsStore store(file);
    const auto attack = store.StartAttack(At(0));
    const auto question = store.DealQuestion({"6481", At(0), "time_attack", attack, 5});
    store.RecordCheck({question, At(9), "(6-1)*8/4", "正解", true, 9.0, "c"});
    store.FinishAttack(attack, 1, At(60));
  }
  RawFile(file).Execute(
      "UPDATE checks SET answer = '(6-1)' || printf('%.*c', 10000000, ' ') || '*8/4';"
      "UPDATE found_answers SET answer = printf('%.*c', 10000000, 'x');");
  RecordsStore store(file);
  const auto review = store.Review(records::AttackId{1});
  ASSERT_EQ(review.size(), 1u);
  EXPECT_EQ(review[0].answer, "(6-1)*8/4");
  const auto found = store.FoundAnswers("6481");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].answer, std::string(kKeptCharacters, 'x'));
}

}  // namespace
}  // namespace zunoria
