#include "ui/window/save_later.h"

#include <utility>

#include <QEvent>
#include <QWidget>

namespace zunoria {

SaveLater::SaveLater(QWidget* window, std::function<bool()> save, const SaveWaits& waits)
    : QObject(window), window_(window), save_(std::move(save)) {
  for (QTimer* timer : {&rest_, &retry_}) {
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &SaveLater::Save);
  }
  SetWaits(waits);
  window_->installEventFilter(this);
}

void SaveLater::SetWaits(const SaveWaits& waits) {
  rest_.setInterval(waits.rest);
  retry_.setInterval(waits.retry);
}

void SaveLater::RetrySoon() {
  if (!stopped_) retry_.start();
}

void SaveLater::Stop() {
  stopped_ = true;
  rest_.stop();
  retry_.stop();
}

bool SaveLater::eventFilter(QObject* watched, QEvent* event) {
  // Only a shown window's moves: the placement before it opens is what was just read.
  if (watched == window_ && event->type() == QEvent::Move && window_->isVisible() && !stopped_) {
    rest_.start();  // each further move starts the rest again
  }
  return QObject::eventFilter(watched, event);
}

void SaveLater::Save() {
  if (stopped_) return;
  // One save covers what either timer was waiting for.
  rest_.stop();
  retry_.stop();
  if (!save_()) retry_.start();
}

}  // namespace zunoria
