// Which of a question's answers the player has found.
#include "game/found_answers.h"

#include <gtest/gtest.h>

#include "game/normal_form.h"
#include "tests/game/test_support.h"

namespace zunoria {
namespace {

using testing::WithQuestion;

// 4+3+2+1 is 1+2+3+4 again; 1*2*3+4 is the class 2*3+4*1 shows; blanks are read as the
// game's check reads them.
TEST(FoundAnswersTest, OneAnswerHowEverItIsWritten) {
  const std::vector<Answer> answers = FindAnswerClasses(WithQuestion("1234"));
  ASSERT_EQ(answers.size(), 5u);
  FoundAnswers found;
  EXPECT_EQ(found.CountFound(answers), 0u);
  EXPECT_EQ(found.Record("1+2+3+4"), answers[0].form);
  EXPECT_EQ(found.Record("4+3+2+1"), answers[0].form);
  EXPECT_EQ(found.CountFound(answers), 1u);
  EXPECT_TRUE(found.Found(answers[0]));
  EXPECT_FALSE(found.Found(answers[1]));

  EXPECT_EQ(answers[1].text, "2*3+4*1");
  found.Record(" 1 * 2 * 3 + 4 ");
  EXPECT_TRUE(found.Found(answers[1]));
  EXPECT_EQ(found.CountFound(answers), 2u);

  // The same digits in another order are the same question; other digits are not.
  EXPECT_EQ(found.CountFound(FindAnswerClasses(WithQuestion("4321"))), 2u);
  EXPECT_EQ(found.CountFound(FindAnswerClasses(WithQuestion("1235"))), 0u);
}

TEST(FoundAnswersTest, WhatIsNotAnExpressionIsNoAnswer) {
  FoundAnswers found;
  EXPECT_EQ(found.Record("(1)(2*3+4)"), "");
  EXPECT_EQ(found.Record(""), "");
  EXPECT_EQ(found.CountFound(FindAnswerClasses(WithQuestion("1234"))), 0u);
}

// Every answer the game lists is found as itself, and as nothing else.
TEST(FoundAnswersTest, EveryListedAnswerIsItsOwnClass) {
  for (char a = '1'; a <= '9'; ++a) {
    for (char b = a + 1; b <= '9'; ++b) {
      for (char c = b + 1; c <= '9'; ++c) {
        for (char d = c + 1; d <= '9'; ++d) {
          const std::vector<Answer> answers =
              FindAnswerClasses(WithQuestion(std::string{c, a, d, b}));
          FoundAnswers found;
          for (std::size_t k = 0; k < answers.size(); ++k) {
            EXPECT_EQ(found.Record(answers[k].text), answers[k].form) << answers[k].text;
            EXPECT_EQ(found.CountFound(answers), k + 1) << answers[k].text;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace zunoria
