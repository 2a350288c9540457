// The roles screen readers are told for the game's own widgets where Qt's would mislead them.
#pragma once

namespace zunoria {

// The main window is a window, not a bare container, so a screen reader follows its activation
// and reads its title; an announcement is a notification, which screen readers speak when it
// shows; a key's press action is never lost; a box that informs is heard as a dialog, not a
// warning. Safe to call more than once.
void InstallAccessibleRoles();

}  // namespace zunoria
