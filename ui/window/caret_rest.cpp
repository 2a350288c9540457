#include "ui/window/caret_rest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace zunoria {

CaretRest::CaretRest(QObject* parent, int blinkMilliseconds)
    : QObject(parent), flashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
  pause_.setSingleShot(true);
  pause_.setInterval(blinkMilliseconds);
  connect(&pause_, &QTimer::timeout, this, &CaretRest::Rest);
  QCoreApplication::instance()->installEventFilter(this);
  pause_.start();
}

CaretRest::~CaretRest() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  if (resting_) QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
      Wake();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void CaretRest::Rest() {
  resting_ = true;
  // Text boxes follow the style hint at once: without a period they stop their blink timer
  // and draw the caret steadily.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CaretRest::Wake() {
  // A key that repeats arrives many times a second; only the timer's deadline moves.
  pause_.start();
  if (!resting_) return;
  resting_ = false;
  QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}

}  // namespace zunoria
