#include "ui/closing.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace zunoria {

void UnloadOtherForms(QStringView name) {
  // Closing one window may close or delete others on the way (their own closing steps do the
  // same walk), so hold them weakly and skip those that are already gone.
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
  for (const QPointer<QWidget>& w : windows) {
    if (w && w->objectName() != name) w->close();
  }
}

void CloseOthers(QStringView name) { UnloadOtherForms(name); }

void EndProgram() {
  // exit() rather than quit(): quit() first asks every window to close and gives up while one
  // is still visible, which the window whose closing step calls this still is.
  QCoreApplication::exit(0);
}

}  // namespace zunoria
