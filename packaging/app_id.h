// The game's one application id: the desktop entry's file name, the AppStream id and the icon
// name all derive from it, and the window announces it so that a Wayland compositor can match
// the running game to its desktop entry and icon.
#pragma once

namespace zunoria {

inline constexpr char kAppId[] = "org.zunoria.Zunoria";

}  // namespace zunoria
