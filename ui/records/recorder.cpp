/*
 * Turns game events into store records by remembering the handles that tie them together. Deal
 * files a question and keeps its handle and its moment on the steady clock; later checks, hints
 * and example openings are filed under that handle, and dropped while there is none. An open
 * attack claims the questions dealt during it, and the time of each is filed when the next one is
 * dealt or the attack ends.
 */
#include "ui/records/recorder.h"

#include <chrono>
#include <utility>

#include "game/question.h"
#include "game/solver.h"

namespace zunoria {

Recorder::Recorder(records::RecordsStore* store, Now now, Steady steady)
    : store_(store), now_(std::move(now)), steady_(std::move(steady)) {}

void Recorder::QuestionDealt(const PuzzleState& state, std::string_view mode,
                             std::string_view day) {
  Deal(state, mode, day, now_(), steady_());
}

void Recorder::QuestionDealt(const PuzzleState& state, records::TimePoint at,
                             std::chrono::steady_clock::time_point steadyAt) {
  Deal(state, records::mode::kNormal, {}, at, steadyAt);
}

void Recorder::Deal(const PuzzleState& state, std::string_view mode, std::string_view day,
                    records::TimePoint at, std::chrono::steady_clock::time_point steadyAt) {
  // Hint steps are numbered per question, so each deal restarts the count.
  hintSteps_ = 0;
  if (!store_) return;
  // Must run before shownAt_ and question_ are replaced below: it files the time of the question
  // now leaving the screen.
  LeaveAttackQuestion();
  records::DealtQuestion dealt;
  dealt.digits = QuestionDigits(state);
  dealt.at = at;
  shownAt_ = steadyAt;
  dealt.attack = attack_;
  dealt.mode = attack_ ? records::mode::kTimeAttack : mode;
  // The solver's answer for one question takes well under a millisecond.
  dealt.answer_count = static_cast<int>(FindAnswerClasses(state).size());
  question_ = store_->DealQuestion(dealt, day);
  questionInAttack_ = bool(attack_);
}

void Recorder::LeaveAttackQuestion() {
  // The exchange clears the flag as it tests it, so one question's time is filed at most once.
  if (!std::exchange(questionInAttack_, false) || !question_) return;
  store_->RecordTimeShown(question_, std::chrono::duration<double>(steady_() - shownAt_).count());
}

void Recorder::Checked(std::string_view answer, std::string_view verdict, bool correct,
                       std::string_view answerClass) {
  if (!store_ || !question_) return;
  records::Check check;
  check.question = question_;
  check.at = now_();
  check.answer = records::KeptAnswer(answer);
  check.verdict = verdict;
  check.correct = correct;
  check.seconds = std::chrono::duration<double>(steady_() - shownAt_).count();
  if (correct) check.answer_class = answerClass;
  store_->RecordCheck(check);
}

void Recorder::HintShown() {
  ++hintSteps_;
  if (store_ && question_) store_->RecordHintStep(question_, hintSteps_, now_());
}

void Recorder::ExampleOpened() {
  if (store_ && question_) store_->RecordExampleOpened(question_, now_());
}

void Recorder::AttackStarted() {
  if (store_) attack_ = store_->StartAttack(now_());
}

records::AttackHandle Recorder::AttackFinished(int count) {
  // Emptying attack_ here makes later questions ordinary ones, and a second call returns an empty
  // handle.
  const records::AttackHandle finished = std::exchange(attack_, {});
  if (store_ && finished) {
    LeaveAttackQuestion();
    store_->FinishAttack(finished, count, now_());
  }
  return finished;
}

}  // namespace zunoria
