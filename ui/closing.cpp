#include "ui/closing.h"

#include <unistd.h>

#include <cstdio>

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace zunoria {
namespace {

bool g_endProcess = false;

}  // namespace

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
  if (g_endProcess) EndProcess(0);
  // exit() rather than quit(): quit() first asks every window to close and gives up while one
  // is still visible, which the window whose closing step calls this still is.
  QCoreApplication::exit(0);
}

void EndProcessWhenClosed() { g_endProcess = true; }

void EndProcess(int status) {
  std::fflush(nullptr);
  ::_exit(status);
}

}  // namespace zunoria
