#include "ui/look/screen_fit.h"

#include <algorithm>

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace zunoria {

void FitToScreen(QWidget& window) {
  // Before it is shown a window opens on its owner's screen.
  const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : &window;
  const QScreen* screen = owner->screen();
  if (!screen) return;
  // The frame is the window manager's, unknown until it has framed the window: room for a
  // title bar of two lines of the window's text and a border on each side.
  const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2;
  const QSize frame(2 * border, 2 * window.fontMetrics().height() + 2 * border);
  const QSize room = screen->availableGeometry().size() - frame;
  window.resize(window.size().boundedTo(room).expandedTo(window.minimumSizeHint()));
}

std::optional<QPoint> OnScreenPosition(const QRect& frame, const QList<QRect>& screens) {
  const QRect* home = nullptr;
  long long largest = 0;
  for (const QRect& screen : screens) {
    const QRect shared = screen.intersected(frame);
    const long long area = static_cast<long long>(shared.width()) * shared.height();
    if (area > largest) {
      largest = area;
      home = &screen;
    }
  }
  if (!home) return std::nullopt;
  // Within the screen where it fits, else at the screen's left (top) edge.
  const auto edge = [](int start, int extent, int screenStart, int screenExtent) {
    const int last = screenStart + screenExtent - extent;
    return last < screenStart ? screenStart : std::clamp(start, screenStart, last);
  };
  return QPoint(edge(frame.left(), frame.width(), home->left(), home->width()),
                edge(frame.top(), frame.height(), home->top(), home->height()));
}

}  // namespace zunoria
