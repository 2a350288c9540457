// The roles screen readers are told for the game's own widgets where Qt's would mislead them.
#pragma once

#include <QAccessible>

class QWidget;

namespace zunoria {

// Tells screen readers that widget has role (the main window is a window, not a bare container,
// so a screen reader follows its activation and reads its title; an announcement is a
// notification, which screen readers speak when it shows). Call it before the widget is shown.
// The first call also gives every box that informs the role of a dialog, not a warning.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

}  // namespace zunoria
