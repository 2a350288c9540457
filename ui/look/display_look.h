// The windows besides the main one, the game's boxes and the ones Qt opens for it (a message, the
// export's file dialog and its progress, a tooltip), follow the player's display size as they
// would follow the desktop's scale factor: through the application's one face and its style's
// measures, grown here for all of them at once, so no window needs code of its own for it. The
// main window lays itself out from its twips. Every window is also kept within its screen's room
// as it opens, and as it grows.
#pragma once

#include <QSize>

#include "ui/look/twips.h"

namespace zunoria {

// The game's face and the desktop's style, both at scale; the windows open now follow at once.
void SetDisplayLook(TwipScale scale);

// The scale of the present look: 100 % until one is set.
TwipScale DisplayLook();

// A window's own size in pixels, as drawn up at 100 %, at the present look.
QSize LookSize(const QSize& at100);

}  // namespace zunoria
