// What the first frame does not need waits for it: the records' store, whose opening maps and
// runs most of SQLite, starts once the main window has been painted, so that neither the time
// to the first frame nor the memory at it pays for it.
#pragma once

#include <functional>

class QWidget;

namespace zunoria {

// Runs action once, from the event loop, a moment after window's first paint; or after a few
// seconds when no paint comes (a window that opens hidden or minimized); or, at the latest, as
// the window is closed, before the close goes on.
void AfterFirstFrame(QWidget& window, std::function<void()> action);

}  // namespace zunoria
