// What the game did, handed to the records store as it happens: each question put on screen,
// each check with a verdict, each hint and opening of 解答例, and each time attack.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "game/puzzle_state.h"
#include "records/records_store.h"

namespace zunoria {

class Recorder {
 public:
  using Now = std::function<records::TimePoint()>;
  using Steady = std::function<std::chrono::steady_clock::time_point()>;

  // store may be null: then nothing is kept. now, the wall clock, gives the time and day of
  // each record; steady the seconds a question was on screen, which no change of the wall clock
  // may bend.
  explicit Recorder(
      records::RecordsStore* store, Now now = [] { return records::Clock::now(); },
      Steady steady = [] { return std::chrono::steady_clock::now(); });

  // A question just put on screen from DIGIT, dealt the way mode names (records::mode, or a
  // later way of playing's own name). While an attack is open the question is that attack's,
  // whatever mode says. day: the local day it counts for ("2026-12-20"), the day of its round
  // for today's five; empty for the day it is now.
  void QuestionDealt(const PuzzleState& state, std::string_view mode = records::mode::kNormal,
                     std::string_view day = {});
  // The same for a question that has been on screen since these moments, by the two clocks:
  // the one a store opened later finds there.
  void QuestionDealt(const PuzzleState& state, records::TimePoint at,
                     std::chrono::steady_clock::time_point steadyAt);
  // A check whose verdict was shown. answerClass: the answer's NormalForm when it is correct.
  void Checked(std::string_view answer, std::string_view verdict, bool correct,
               std::string_view answerClass = {});
  void HintShown();
  void ExampleOpened();

  void AttackStarted();
  // The attack's end with its count; returns the attack for its review (none when none was open).
  // The question on screen then counts as shown until now.
  records::AttackHandle AttackFinished(int count);

  records::RecordsStore* store() const { return store_; }

 private:
  void Deal(const PuzzleState& state, std::string_view mode, std::string_view day,
            records::TimePoint at, std::chrono::steady_clock::time_point steadyAt);
  // The attack's question on screen is done with: its time shown is recorded.
  void LeaveAttackQuestion();

  records::RecordsStore* store_;
  Now now_;
  Steady steady_;
  records::AttackHandle attack_;
  records::QuestionHandle question_;
  bool questionInAttack_ = false;  // question_ is the open attack's, its time still running
  std::chrono::steady_clock::time_point shownAt_{};
  int hintSteps_ = 0;
};

}  // namespace zunoria
