#include "ui/dialogs/stray_key_guard.h"

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

namespace zunoria {

StrayKeyGuard::StrayKeyGuard(QWidget& box, Clock clock) : QObject(&box), box_(box) {
  if (!clock) {
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    clock = [started] { return started->elapsed(); };
  }
  UseClock(std::move(clock));
  // On the application: a key reaches the box's focused child, and a shortcut its window,
  // before the box itself sees either.
  qApp->installEventFilter(this);
}

void StrayKeyGuard::UseClock(Clock clock) {
  clock_ = std::move(clock);
  quiet_until_ = clock_() + kQuietMs;
}

bool StrayKeyGuard::InBox(QObject* watched) const {
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget && (widget == &box_ || box_.isAncestorOf(widget));
}

bool StrayKeyGuard::Quiet() const { return clock_() < quiet_until_; }

bool StrayKeyGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &box_ && type == QEvent::Show) quiet_until_ = clock_() + kQuietMs;
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) {
    return false;
  }
  if (!InBox(watched)) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const int code = key->key();
  switch (type) {
    case QEvent::ShortcutOverride:
      // Taken, so that no shortcut acts on it either; the press that follows is judged below.
      if (Quiet() || (key->isAutoRepeat() && !fresh_.contains(code))) {
        event->accept();
        return true;
      }
      return false;
    case QEvent::KeyPress:
      // Presses a few tenths of a second apart are one hand hammering Enter through the end of
      // the round, none of them aimed at the box.
      if (Quiet()) {
        quiet_until_ = clock_() + kQuietMs;
        return true;
      }
      // A key held since before: its repeats go on arriving, still meant for the game.
      if (key->isAutoRepeat()) return !fresh_.contains(code);
      fresh_.insert(code);
      return false;
    default:  // KeyRelease: a button pressed by Space clicks on it
      if (!fresh_.contains(code)) return true;
      if (!key->isAutoRepeat()) fresh_.remove(code);
      return false;
  }
}

StrayKeyGuard* GuardAgainstStrayKeys(QWidget& box) { return new StrayKeyGuard(box); }

}  // namespace zunoria
