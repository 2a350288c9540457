// A window about to open is kept within the room its screen leaves for windows (without the
// panels), whatever the scale: a size chosen for one desktop may be taller than another's screen.
#pragma once

#include <optional>

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

namespace zunoria {

// Shrinks window, not yet shown, to fit the available geometry of the screen it opens on, with
// room for the window manager's frame; never below its minimum size.
void FitToScreen(QWidget& window);

// Where a window whose frame would stand at frame opens: moved the least that puts the whole
// frame on the screen area holding most of it (the top left corner first, where the title bar
// is, should the frame be larger); nothing when no part of it is on any screen.
std::optional<QPoint> OnScreenPosition(const QRect& frame, const QList<QRect>& screens);

}  // namespace zunoria
