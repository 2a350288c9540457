#include "ui/look/screen_fit.h"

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

}  // namespace zunoria
