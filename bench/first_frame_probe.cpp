#include "bench/first_frame_probe.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>

namespace zunoria::bench {

FirstFrameProbe::FirstFrameProbe(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
}

bool FirstFrameProbe::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    // The window's own paint comes first, then its children's, then the flush of the whole
    // frame, all within the event that is being handled; a queued call runs after all of it.
    QMetaObject::invokeMethod(this, &FirstFrameProbe::Report, Qt::QueuedConnection);
  }
  return false;
}

void FirstFrameProbe::Report() {
  // A round trip: once the server answers, it has handled every request sent before, the
  // frame's image among them.
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("first_frame_ns=%lld\n",
              static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
  // What comes after the first frame is not start-up; the runner reads the peak memory from
  // the exit status.
  std::_Exit(0);
}

}  // namespace zunoria::bench
