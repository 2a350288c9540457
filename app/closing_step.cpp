#include "app/closing_step.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "app/clipboard_handover.h"
#include "records/records_store.h"
#include "ui/menu/menu_window.h"
#include "ui/records/game_records.h"
#include "ui/window/form1.h"

namespace zunoria {
namespace {

bool g_endProcess = false;

// The windows in the trees of these widgets: the boxes and popups they own.
QList<QPointer<QWidget>> OwnedWindows(std::initializer_list<QWidget*> owners) {
  QList<QPointer<QWidget>> windows;
  for (QWidget* owner : owners) {
    for (QWidget* child : owner->findChildren<QWidget*>()) {
      if (child->isWindow()) windows.append(child);
    }
  }
  return windows;
}

// Long enough for a clipboard manager to take a line of text, short enough that a close still
// ends the game within a second when the manager does not answer.
constexpr std::chrono::milliseconds kClipboardHandOverLimit{500};

// A write waits up to the store's busy wait (5 s in the game) for another copy of the game to
// let go of the file, then gives up; one second more lets the write that got the lock at the last
// moment finish. A free store writes its last records in milliseconds, so the close still ends
// the game within a second then; the windows are gone before this wait either way.
constexpr std::chrono::milliseconds kLastWrite{1000};

// Leaves every running event loop, so main() returns; once EndProcessWhenClosed has been
// called, ends the process there and then instead, once the clipboard is handed over.
void EndProgram() {
  if (g_endProcess) {
    HandClipboardOver(kClipboardHandOverLimit);
    EndProcess(0);
  }
  // exit() rather than quit(): quit() first asks every window to close and gives up while one
  // is still visible.
  QCoreApplication::exit(0);
}

}  // namespace

ClosingStep::ClosingStep(Form1& window) : QObject(&window), window_(window) {
  window_.installEventFilter(this);
  window_.Menu().installEventFilter(this);
  connect(&window_.Menu(), &MenuWindow::exitRequested, this, &ClosingStep::Run);
}

void ClosingStep::Run() {
  if (ran_) return;
  ran_ = true;
  window_.WriteClosingSettings();
  // Closing one window may delete others on the way (a box that deletes itself on close takes
  // its children along), so they are held weakly and those already gone are skipped. Inside a
  // window's own close, closing it again does nothing.
  for (const QPointer<QWidget>& w : OwnedWindows({&window_, &window_.Menu()})) {
    if (w) w->close();
  }
  window_.Menu().close();
  window_.close();
  // The process ends without the store's destructor: what it has queued is written here, the
  // checks made just before the close among them.
  if (GameRecords* records = window_.Records()) {
    if (!records->store().Close(records->busyWait() + kLastWrite)) {
      std::fprintf(stderr, "the last records could not be written before the game closed\n");
    }
  }
  EndProgram();
}

bool ClosingStep::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close && (watched == &window_ || watched == &window_.Menu())) {
    Run();
  }
  return QObject::eventFilter(watched, event);
}

void EndProcessWhenClosed() { g_endProcess = true; }

void EndProcess(int status) {
  std::fflush(nullptr);
  ::_exit(status);
}

}  // namespace zunoria
