// The two halves of the game's end, which the main window's closing step runs in turn.
#pragma once

#include <QStringView>

namespace zunoria {

// Asks every top-level window whose object name differs from name to close.
void CloseOthers(QStringView name);

// Leaves every running event loop, so main() returns.
void EndProgram();

}  // namespace zunoria
