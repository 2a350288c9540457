// Text the player copied from the game outlives it on X11 where the desktop has a clipboard
// manager: the game ends its process without the toolkit's teardown, which is where the toolkit
// would otherwise hand its clipboard over.
#pragma once

#include <chrono>

namespace zunoria {

// While the game owns the X11 clipboard and a clipboard manager runs, asks the manager to save
// the clipboard (the freedesktop.org SAVE_TARGETS request) and lets the toolkit answer its
// requests, for at most limit. Elsewhere (Wayland, no manager, a clipboard the game does not
// own) it returns at once.
void HandClipboardOver(std::chrono::milliseconds limit);

}  // namespace zunoria
