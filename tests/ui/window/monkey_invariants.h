// What must hold in the main window after every event, whatever came before.
#pragma once

#include <QString>

namespace zunoria {

class Form1;

namespace testing {

// The first invariant the window breaks, described for the failure message; empty while all
// hold. heldKey: the keypad key a mouse button holds down, or -1.
QString BrokenInvariant(Form1& form, int heldKey);

// The top-level windows the game may show besides the main window: the about box and the
// example-answer box.
bool IsGameDialog(const QString& objectName);

}  // namespace testing
}  // namespace zunoria
