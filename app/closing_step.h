// The closing step, the one way the game ends: it writes the settings, closes the game's windows
// and ends the program, once. Closing the main window or frmMenu, Exit in the menu, the signals
// of a logout or Ctrl+C and the main window destroyed from outside all run it.
#pragma once

#include <QObject>

namespace zunoria {

class Form1;

class ClosingStep : public QObject {
 public:
  // Watches window and its menu window for a close (a child of window).
  explicit ClosingStep(Form1& window);

  // Runs the step; a later call does nothing.
  void Run();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Form1& window_;
  bool ran_ = false;
};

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
