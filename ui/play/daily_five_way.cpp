/*
 * Fits the daily play to the calls the game makes on a way of playing. Begin only asks the store,
 * the first Next after its answer starts the five, and each later Next advances them. The
 * questions, times and result stay in daily_; this class keeps just whether the store has answered
 * and whether the play has begun.
 */
#include "ui/play/daily_five_way.h"

#include <QString>

#include "game/question.h"
#include "ui/look/game_texts.h"
#include "ui/play/daily_five_play.h"

namespace zunoria {

DailyFiveWay::DailyFiveWay(DailyFivePlay& daily, std::function<void()> dealNow)
    : daily_(daily), dealNow_(std::move(dealNow)) {}

DailyFiveWay::~DailyFiveWay() = default;

std::optional<TimeAttackStep> DailyFiveWay::Begin(PuzzleState& /*state*/) {
  // The flag is held weakly: once this way is gone, lock gives null and nothing is dealt. It is
  // set before deal runs, because Next gives no question until then.
  daily_.Prepare([ready = std::weak_ptr<bool>(ready_), deal = dealNow_] {
    const std::shared_ptr<bool> alive = ready.lock();
    if (!alive) return;
    *alive = true;
    deal();
  });
  return std::nullopt;
}

std::optional<Dealt> DailyFiveWay::Next(PuzzleState& state, QuestionDealer& /*dealer*/) {
  // Until the store has answered, 次> deals free play's questions.
  if (!*ready_) return std::nullopt;
  if (!begun_) {
    begun_ = true;
    std::string digits = PoseQuestion(state, daily_.Begin());
    return Dealt{std::move(digits), daily_.Mode(), daily_.Day(), false};
  }
  if (!daily_.Active()) return std::nullopt;
  const std::string_view mode = daily_.Mode();
  const std::optional<std::string> next = daily_.Advance();
  if (!next) return std::nullopt;  // the five are over, with their result
  return Dealt{PoseQuestion(state, *next), mode, daily_.Day(), false};
}

void DailyFiveWay::Checked(bool correct) { daily_.Checked(correct); }

void DailyFiveWay::HelpShown(bool example) { daily_.HelpShown(example); }

// The play is inactive before its first question too; begun_ keeps a way still waiting for the
// store from counting as over.
bool DailyFiveWay::Over() const { return begun_ && !daily_.Active(); }

void DailyFiveWay::Abandon() { daily_.Abandon(); }

std::string DailyFiveWay::Lead() const {
  if (!daily_.Active()) return {};
  QString lead = MenuCaption("mDaily");
  if (daily_.Round()->Practice()) lead += u' ' + tr("練習");
  if (daily_.Skipped()) lead += u' ' + tr("%1問目は未解答").arg(*daily_.Skipped());
  return (lead + u' ' + daily_.Position()).toStdString();
}

std::string DailyFiveWay::NextNote() const {
  if (!daily_.NextSkips()) return {};
  return tr("正解の前に押すと、この問題は未解答のまま次の問題に進みます").toStdString();
}

std::string DailyFiveWay::EndingNote() const {
  if (!daily_.Active()) return {};
  return tr("OKを押すと、いま遊んでいる今日の5問は終わります").toStdString();
}

}  // namespace zunoria
