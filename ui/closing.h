// Orderly shutdown: every window of the game closes the others when it closes itself, and the
// program ends after the first window's closing step, whichever window that was.
#pragma once

#include <QStringView>

class QWidget;

namespace zunoria {

// Asks every top-level window whose object name differs from name to close, which runs its
// closing step.
void UnloadOtherForms(QStringView name);

// The entry point the windows call; forwards to UnloadOtherForms.
void CloseOthers(QStringView name);

// Leaves every running event loop, so main() returns.
void EndProgram();

// A window's closing step runs at most once, even when the close requests of two windows
// cross: the second request finds the step already taken and only lets the window close.
class ClosingOnce {
 public:
  // True the first time, false ever after.
  bool Begin() {
    if (begun_) return false;
    begun_ = true;
    return true;
  }
  bool Begun() const { return begun_; }

 private:
  bool begun_ = false;
};

}  // namespace zunoria
