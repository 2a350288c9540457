// The two halves of the game's end, which the main window's closing step runs in turn.
#pragma once

#include <QStringView>

namespace zunoria {

// Asks every top-level window whose object name differs from name to close.
void CloseOthers(QStringView name);

// Leaves every running event loop, so main() returns; once EndProcessWhenClosed has been
// called, ends the process there and then instead.
void EndProgram();

// For the game's own process, before its event loop starts: from now on the closing step ends
// the process as soon as it has written the settings. Nothing is left to keep by then, and the
// platform's teardown after the event loop can hang for good (Qt 6.4's Wayland display joins
// its event thread while that thread still waits for the compositor); a close that a nested
// event loop handled would otherwise leave only that loop and not the main one.
void EndProcessWhenClosed();

// Ends the process with status, without the destructors of the application and its windows.
// Standard output and standard error are flushed first; the settings file was closed by the
// time the closing step returns.
[[noreturn]] void EndProcess(int status);

}  // namespace zunoria
