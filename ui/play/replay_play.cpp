/*
 * Deals a fixed list of questions, one for each call of Next, counts those answered correctly, and
 * writes the progress into a label borrowed from the time attack. After the last question one
 * further Next shows the total and deals nothing, and the Next after that gives the label back.
 * Abandon gives it back early.
 */
#include "ui/play/replay_play.h"

#include <QLabel>

#include "game/mode_names.h"
#include "game/question.h"
#include "ui/play/time_attack_view.h"

namespace zunoria {

ReplayPlay::ReplayPlay(QLabel& label, TimeAttackView& view, QStringList digits)
    : label_(label),
      view_(view),
      left_(std::move(digits)),
      count_(static_cast<int>(left_.size())) {}

std::optional<TimeAttackStep> ReplayPlay::Begin(PuzzleState& /*state*/) {
  view_.Lend();
  return std::nullopt;
}

std::optional<Dealt> ReplayPlay::Next(PuzzleState& state, QuestionDealer& /*dealer*/) {
  if (!left_.isEmpty()) {
    std::string digits = PoseQuestion(state, left_.takeFirst().toStdString());
    solvedOn_ = false;
    // takeFirst has already shortened left_: with three questions, the first deal leaves two, and
    // 3 - 2 gives "1/3".
    const QString text =
        tr("もう一度 %1/%2").arg(count_ - static_cast<int>(left_.size())).arg(count_);
    ShowText(text, text);
    return Dealt{std::move(digits), mode::kReplay, {}, false};
  }
  if (!noticed_) {
    // Past the last one: free play's question comes with the count solved, short enough for
    // the label, which the attack's result fills.
    noticed_ = true;
    ShowText(tr("おわり %1/%2問正解").arg(solved_).arg(count_),
             tr("もう一度 おわり %1問中 %2問正解").arg(count_).arg(solved_));
    return std::nullopt;
  }
  over_ = true;
  view_.GiveBack();
  return std::nullopt;
}

void ReplayPlay::Checked(bool correct) {
  // Checking the same question correctly again adds nothing, as the flag holds until the next
  // deal.
  if (!correct || !Replaying() || solvedOn_) return;
  solvedOn_ = true;
  ++solved_;
}

void ReplayPlay::Abandon() {
  over_ = true;
  view_.GiveBack();
}

std::string ReplayPlay::Lead() const { return said_.toStdString(); }

std::string ReplayPlay::NextNote() const {
  if (!Replaying() || solvedOn_) return {};
  return tr("正解の前に押すと、この問題は解けなかったものとして次に進みます").toStdString();
}

std::string ReplayPlay::EndingNote() const {
  if (!Replaying()) return {};
  return tr("OKを押すと、「もう一度」の残りの問題は出なくなります").toStdString();
}

void ReplayPlay::ShowText(const QString& text, const QString& description) {
  label_.setText(text);
  label_.setAccessibleDescription(description);
  said_ = description;
}

}  // namespace zunoria
