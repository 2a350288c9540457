// もう一度 as a way of playing: the missed questions of an attack's review, one after another,
// each dealt by 次>, the progress in the attack's label, lent to it. Past the last one the label
// says how many were solved until the next question after it.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "game/way_of_playing.h"

class QLabel;

namespace zunoria {

class TimeAttackView;

class ReplayPlay : public WayOfPlaying {
  Q_DECLARE_TR_FUNCTIONS(zunoria::ReplayPlay)

 public:
  // label: the time attack's, lent by view for the progress; digits: the questions, not empty.
  ReplayPlay(QLabel& label, TimeAttackView& view, QStringList digits);

  std::optional<TimeAttackStep> Begin(PuzzleState& state) override;
  std::optional<Dealt> Next(PuzzleState& state, QuestionDealer& dealer) override;
  void Checked(bool correct) override;
  bool Over() const override { return over_; }
  void Abandon() override;
  std::string Lead() const override;
  std::string NextNote() const override;
  std::string EndingNote() const override;

 private:
  // Still playing the missed questions, not yet past the last.
  bool Replaying() const { return !noticed_ && !over_; }
  void ShowText(const QString& text, const QString& description);

  QLabel& label_;
  TimeAttackView& view_;
  QStringList left_;       // the questions still to play again
  const int count_;        // how many it began with
  int solved_ = 0;         // of them, solved
  bool solvedOn_ = false;  // the one on screen solved already
  bool noticed_ = false;   // past the last: the label tells how it went
  bool over_ = false;
  QString said_;  // what the label tells a screen reader, heard ahead of the question
};

}  // namespace zunoria
