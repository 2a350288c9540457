// A window about to open is kept within the room its screen leaves for windows (without the
// panels), whatever the scale: a size chosen for one desktop may be taller than another's screen.
#pragma once

class QWidget;

namespace zunoria {

// Shrinks window, not yet shown, to fit the available geometry of the screen it opens on, with
// room for the window manager's frame; never below its minimum size.
void FitToScreen(QWidget& window);

}  // namespace zunoria
