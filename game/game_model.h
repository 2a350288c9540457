// The game model: the one record of game state, the dealer, and the way of playing that has the
// window, free play (出題's choice) whenever no other has it. The window forwards the player's
// acts here and shows what the model tells its listener; which question comes next, what a check
// does and which menu items may be chosen are the ways of playing's to decide.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "game/answer_check.h"
#include "game/free_play.h"
#include "game/puzzle_state.h"
#include "game/question.h"
#include "game/time_attack.h"
#include "game/way_of_playing.h"

namespace zunoria {

class GameModel {
 public:
  // What happened, told in the order it happens.
  class Listener {
   public:
    virtual ~Listener() = default;
    // A question of the way of playing is in the state; dealt.mode names that way.
    virtual void QuestionDealt(const Dealt& /*dealt*/) {}
    // A check was judged; the way of playing hears of it next.
    virtual void CheckJudged(std::string_view /*answer*/, const CheckOutcome& /*outcome*/) {}
    // The way of playing has heard of the check.
    virtual void CheckDone(bool /*correct*/) {}
    // A step of a countdown: its start or one second of it.
    virtual void CountdownStep(const TimeAttackStep& /*step*/) {}
    virtual void WayStarted(const WayOfPlaying& /*way*/) {}
    // finished: played to its end; otherwise another way of playing took the window.
    virtual void WayEnded(const WayOfPlaying& /*way*/, bool /*finished*/) {}
  };

  // Deals free play's first question, which the window opens on.
  explicit GameModel(QuestionDealer dealer = QuestionDealer(), DealChoice choice = {});
  ~GameModel();
  GameModel(const GameModel&) = delete;
  GameModel& operator=(const GameModel&) = delete;

  // Told of everything from now on; null tells no one.
  void SetListener(Listener* listener) { listener_ = listener; }

  PuzzleState& State() { return state_; }
  const PuzzleState& State() const { return state_; }
  FreePlay& Free() { return free_; }
  // The way of playing that has the window.
  const WayOfPlaying& Current() const;
  // Whether the question in the state came from the dealer.
  bool FromDealer() const { return fromDealer_; }

  // way takes the window, and the one before it ends, unless that one does not yield: then
  // nothing changes and the answer is false.
  bool Start(std::unique_ptr<WayOfPlaying> way);
  // 次>: the next question of the way of playing, or of free play when it has none.
  void Deal();
  // Checks answer against the question in the state. An empty answer changes nothing.
  void Check(std::string_view answer);
  // One second of the way of playing's clock; nothing for a way without one.
  void Tick();
  // A hint (example false) or the example answer was shown on the question in the state.
  void HelpShown(bool example);
  // Whether the menu's item called item may be chosen now.
  bool Allows(std::string_view item) const;

 private:
  WayOfPlaying& Playing();
  // The way other than free play ends; finished: played to its end.
  void End(bool finished);

  PuzzleState state_;
  QuestionDealer dealer_;
  FreePlay free_;
  std::unique_ptr<WayOfPlaying> other_;  // the way that has the window instead of free play
  std::set<std::string, std::less<>> offForTheRun_;  // items an ended way left off
  bool fromDealer_ = true;
  Listener* listener_ = nullptr;
};

}  // namespace zunoria
