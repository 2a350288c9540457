// A box that opens by itself at the end of a round (the review of a time attack, today's five's
// result) comes up while the player's hands are still on the game: an Enter held down, or the
// one typed for 次> a moment later, was meant for the game and must not close the box or press
// its buttons. The guard keeps from the box every key that went down before the box appeared or
// within half a second of it, and of a hand still hammering a key: each key it keeps holds the
// box quiet for another half second. A key pressed afresh after such a pause works as usual.
#pragma once

#include <cstdint>
#include <functional>

#include <QObject>
#include <QSet>

class QWidget;

namespace zunoria {

class StrayKeyGuard : public QObject {
  Q_OBJECT

 public:
  // Milliseconds of a steady clock.
  using Clock = std::function<std::int64_t()>;
  // How long after the box appears, or after the last key it kept, a key still counts as meant
  // for the game.
  static constexpr std::int64_t kQuietMs = 500;

  // Guards box from now on, for as long as it lives; a child of box. Without a clock, the
  // system's steady clock.
  explicit StrayKeyGuard(QWidget& box, Clock clock = {});

  // From now on times the keys by clock, the box counted as appearing at its present time.
  void UseClock(Clock clock);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InBox(QObject* watched) const;
  bool Quiet() const;

  QWidget& box_;
  Clock clock_;
  std::int64_t quiet_until_ = 0;
  QSet<int> fresh_;  // the keys pressed anew since the quiet time, and still down
};

// Guards box, see above; the guard is box's child.
StrayKeyGuard* GuardAgainstStrayKeys(QWidget& box);

}  // namespace zunoria
