#include "game/game_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/mode_names.h"
#include "game/one_question_play.h"
#include "game/time_attack_play.h"
#include "info/game_facts.h"
#include "tests/game/test_support.h"

namespace zunoria {
namespace {

// Everything the model tells, one line each.
class Log : public GameModel::Listener {
 public:
  std::vector<std::string> lines;

  void QuestionDealt(const Dealt& dealt) override {
    lines.push_back("dealt " + std::string(dealt.mode) +
                    (dealt.fromDealer ? "" : " " + dealt.digits));
  }
  void CheckJudged(std::string_view answer, const CheckOutcome& outcome) override {
    lines.push_back("judged " + std::string(answer) + " " + outcome.verdict);
  }
  void CheckDone(bool correct) override { lines.push_back(correct ? "done right" : "done wrong"); }
  void CountdownStep(const TimeAttackStep& step) override {
    if (step.startTimer) lines.push_back("countdown starts");
    if (step.stopTimer) lines.push_back("countdown stops");
  }
  void WayStarted(const WayOfPlaying& way) override { lines.push_back("started " + Name(way)); }
  void WayEnded(const WayOfPlaying& way, bool finished) override {
    lines.push_back((finished ? "finished " : "abandoned ") + Name(way));
  }

 private:
  static std::string Name(const WayOfPlaying& way) {
    if (dynamic_cast<const TimeAttackPlay*>(&way)) return "attack";
    if (dynamic_cast<const OneQuestionPlay*>(&way)) return "own";
    return "scripted";
  }
};

// A way of playing that deals its questions, then none (free play's come), then is over; it
// writes down what it hears among what the listener is told.
class Scripted : public WayOfPlaying {
 public:
  Scripted(std::vector<std::string> questions, std::vector<std::string>& heard)
      : questions_(std::move(questions)), heard_(heard) {}

  std::optional<Dealt> Next(PuzzleState& state, QuestionDealer& /*dealer*/) override {
    if (next_ == questions_.size()) {
      over_ = true;
      return std::nullopt;
    }
    return Dealt{PoseQuestion(state, questions_[next_++]), "scripted", {}, false};
  }
  void Checked(bool correct) override { heard_.push_back(correct ? "way: right" : "way: wrong"); }
  bool Over() const override { return over_; }
  void Abandon() override { heard_.push_back("way: abandoned"); }
  bool Allows(std::string_view item) const override { return item != "mHint"; }

 private:
  std::vector<std::string> questions_;
  std::size_t next_ = 0;
  bool over_ = false;
  std::vector<std::string>& heard_;
};

struct Act {
  enum Kind { Deal, Check, Tick, Attack, Own, Script } kind;
  std::string text;  // the answer, or the question of the player's own
};

struct ModelCase {
  const char* name;
  std::vector<Act> acts;
  std::vector<std::string> told;  // what the listener and the scripted way heard, in order
};

void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

class GameModelTest : public ::testing::TestWithParam<ModelCase> {};

// What the model tells, in order, for what the player does; where each question comes from and
// where each check goes.
TEST_P(GameModelTest, Tells) {
  GameModel model{QuestionDealer(4)};
  Log log;
  model.SetListener(&log);
  for (const Act& act : GetParam().acts) {
    switch (act.kind) {
      case Act::Deal:
        model.Deal();
        break;
      case Act::Check:
        if (act.text == "=") {
          model.State() = testing::WithQuestion("7231");  // a question with a known answer
          model.Check("7+3*(2-1)");
        } else {
          model.Check(act.text);
        }
        break;
      case Act::Tick:
        model.Tick();
        break;
      case Act::Attack:
        model.Start(std::make_unique<TimeAttackPlay>());
        break;
      case Act::Own:
        model.Start(std::make_unique<OneQuestionPlay>(act.text, mode::kNormal));
        break;
      case Act::Script:
        model.Start(
            std::make_unique<Scripted>(std::vector<std::string>{"1234", "5678"}, log.lines));
        break;
    }
  }
  EXPECT_EQ(log.lines, GetParam().told);
}

const Act kDeal{Act::Deal, {}};
const Act kRight{Act::Check, "="};
const Act kScript{Act::Script, {}};

INSTANTIATE_TEST_SUITE_P(
    Plays, GameModelTest,
    ::testing::Values(
        ModelCase{"FreePlayDeals", {kDeal, kDeal}, {"dealt normal", "dealt normal"}},
        ModelCase{"AnEmptyAnswerTellsNothing", {{Act::Check, ""}}, {}},
        ModelCase{"OwnQuestionThenFreePlay",
                  {{Act::Own, "3719"}, kDeal, kDeal},
                  {"started own", "finished own", "dealt normal 3719", "dealt normal"}},
        ModelCase{"TheWayHearsTheCheckAfterTheWindow",
                  {kScript, kDeal, kRight, {Act::Check, "7+2+3+1"}},
                  {"started scripted", "dealt scripted 1234",
                   "judged 7+3*(2-1) " + std::string(kVerdictCorrect), "way: right", "done right",
                   "judged 7+2+3+1 不正解:13", "way: wrong", "done wrong"}},
        ModelCase{"PastItsQuestionsFreePlayDeals",
                  {kScript, kDeal, kDeal, kDeal, kDeal},
                  {"started scripted", "dealt scripted 1234", "dealt scripted 5678",
                   "finished scripted", "dealt normal", "dealt normal"}},
        ModelCase{"StartingOneEndsTheOneBefore",
                  {kScript, kDeal, {Act::Own, "3719"}, kDeal},
                  {"started scripted", "dealt scripted 1234", "way: abandoned",
                   "abandoned scripted", "started own", "finished own", "dealt normal 3719"}},
        ModelCase{"TheAttackTakesTheWindowAndHoldsIt",
                  {kScript, {Act::Attack, {}}, kScript, {Act::Own, "3719"}, kDeal},
                  {"started scripted", "way: abandoned", "abandoned scripted", "started attack",
                   "countdown starts", "dealt time_attack"}},
        ModelCase{"ATickOutsideTheAttackTellsNothing", {{Act::Tick, {}}, kDeal}, {"dealt normal"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first question is free play's, there before anyone listens, of 出題's choice.
TEST(GameModelStartTest, OpensOnFreePlaysQuestion) {
  GameModel model{QuestionDealer(9), DealChoice{4, false}};
  EXPECT_EQ(QuestionLevel(model.State()), 4);
  EXPECT_TRUE(model.FromDealer());
  EXPECT_EQ(&model.Current(), &model.Free());
}

// Through a whole attack: only its checks count, its end comes after the step that shows the
// result, free play has the window again, and the start item stays greyed for the run.
TEST(GameModelAttackTest, CountsThenEndsAndGreysItsStart) {
  GameModel model{QuestionDealer(6)};
  Log log;
  model.SetListener(&log);
  model.State() = testing::WithQuestion("7231");
  model.Check("7+3*(2-1)");
  EXPECT_EQ(model.State().OK_CNT, 0);
  ASSERT_TRUE(model.Start(std::make_unique<TimeAttackPlay>()));
  EXPECT_FALSE(model.Allows("mHint"));
  EXPECT_FALSE(model.Start(std::make_unique<OneQuestionPlay>("3719", mode::kNormal)));
  for (int tick = 0; tick < facts::kAttackLeadInSeconds; ++tick) model.Tick();
  EXPECT_TRUE(model.FromDealer());
  model.State() = testing::WithQuestion("7231");
  model.State().TA = facts::kAttackSeconds;
  model.Check("7+3*(2-1)");
  EXPECT_EQ(model.State().OK_CNT, 1);
  log.lines.clear();
  while (model.State().TA > 0) model.Tick();
  ASSERT_GE(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[log.lines.size() - 2], "countdown stops");
  EXPECT_EQ(log.lines.back(), "finished attack");
  EXPECT_EQ(&model.Current(), &model.Free());
  EXPECT_TRUE(model.Allows("mHint"));
  EXPECT_FALSE(model.Allows("mTimeA"));
  model.Deal();
  EXPECT_EQ(log.lines.back(), "dealt normal");
}

// A way's own items: what it allows while it has the window, everything again after it.
TEST(GameModelMenuTest, TheWayOfPlayingAllows) {
  GameModel model;
  std::vector<std::string> heard;
  EXPECT_TRUE(model.Allows("mHint"));
  model.Start(std::make_unique<Scripted>(std::vector<std::string>{}, heard));
  EXPECT_FALSE(model.Allows("mHint"));
  EXPECT_TRUE(model.Allows("mOwn"));
  model.Deal();  // it has none: over
  EXPECT_TRUE(model.Allows("mHint"));
}

}  // namespace
}  // namespace zunoria
