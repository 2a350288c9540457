// What the program sets on its application object before it shows the main window.
#pragma once

namespace zunoria {

// Announces the desktop entry, installs Qt's Japanese translations and makes the control face
// the application's default. Text boxes lay out their text once in the default face while they
// are being built, before they take their window's face; with the game's own face as the
// default, that first layout loads no face the game never shows. Turns Qt's pixmap cache off, so
// that no flush timer wakes the idle game.
void SetUpApplication();

}  // namespace zunoria
