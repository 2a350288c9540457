// A way of playing: where its questions come from, what a check does in it, when it is over and
// which of the menu's items it leaves the player. The game model holds one at a time; free play
// (出題's choice) is what is played when no other is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/question.h"
#include "game/time_attack.h"

namespace zunoria {

struct PuzzleState;

// A question a way of playing put into the state, for the window and the records.
struct Dealt {
  std::string digits;       // as shown, "3719"
  std::string_view mode;    // how the records name the way it was dealt
  std::string day;          // the local day it counts for ("2026-12-20"); empty for the day it is
  bool fromDealer = false;  // drawn by the dealer, not chosen by the way or the player
};

class WayOfPlaying {
 public:
  virtual ~WayOfPlaying() = default;

  // The way takes the window; what its countdown shows first, for a way that has one.
  virtual std::optional<TimeAttackStep> Begin(PuzzleState& /*state*/) { return std::nullopt; }
  // The question 次> deals now, put into state; none when this way has none for it, and free
  // play deals it instead.
  virtual std::optional<Dealt> Next(PuzzleState& state, QuestionDealer& dealer) = 0;
  // One second of the way's clock, for a way that has one.
  virtual std::optional<TimeAttackStep> Tick(PuzzleState& /*state*/, QuestionDealer& /*dealer*/) {
    return std::nullopt;
  }
  // Whether a correct check now adds to the count of solved questions, OK_CNT.
  virtual bool Counts(const PuzzleState& /*state*/) const { return false; }
  // A check on the question on screen was judged and shown.
  virtual void Checked(bool /*correct*/) {}
  // A hint (example false) or the example answer was shown on the question on screen.
  virtual void HelpShown(bool /*example*/) {}

  // Played to its end: the model goes back to free play.
  virtual bool Over() const = 0;
  // Whether another way may take the window before this one is over.
  virtual bool Yields() const { return true; }
  // Another way took the window before this one was over.
  virtual void Abandon() {}

  // Whether the menu's item called item (its object name) may be chosen while this way is
  // played, and, once it is over, for the rest of the run.
  virtual bool Allows(std::string_view /*item*/) const { return true; }
  virtual bool AllowsAfterwards(std::string_view /*item*/) const { return true; }

  // What a screen reader hears ahead of the question's digits; empty for nothing. UTF-8.
  virtual std::string Lead() const { return {}; }
  // What 次> would do beyond dealing the next question, for its tooltip; empty for nothing.
  virtual std::string NextNote() const { return {}; }
  // What the player is told before choosing a question of their own ends this way; empty when
  // nothing of it is lost.
  virtual std::string EndingNote() const { return {}; }
};

}  // namespace zunoria
