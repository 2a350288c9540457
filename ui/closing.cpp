#include "ui/closing.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace zunoria {

void CloseOthers(QStringView name) {
  // Closing one window may delete others on the way (a dialog that deletes itself on close
  // takes its children along), so hold them weakly and skip those that are already gone.
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
  for (const QPointer<QWidget>& w : windows) {
    if (w && w->objectName() != name) w->close();
  }
}

void EndProgram() {
  // exit() rather than quit(): quit() first asks every window to close and gives up while one
  // is still visible, which the window whose closing step calls this still is.
  QCoreApplication::exit(0);
}

}  // namespace zunoria
