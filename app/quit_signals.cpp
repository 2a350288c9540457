#include "app/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <QSocketNotifier>

namespace zunoria {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Made once and never closed, so a handler never writes into a descriptor that has since come
// to mean another file.
int g_pipe[2] = {-1, -1};

void OnSignal(int) {
  const int saved = errno;
  const char byte = 0;
  // A full pipe already holds a request; nothing more is needed.
  (void)!::write(g_pipe[1], &byte, 1);
  errno = saved;
}

bool OpenPipe() { return g_pipe[0] >= 0 || ::pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) == 0; }

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
  if (!OpenPipe()) return;  // the game then ends on these signals as any program does
  notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::Read);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : kSignals) {
    struct sigaction before {};
    if (::sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(number, &action, nullptr);
  }
}

QuitSignals::~QuitSignals() = default;

void QuitSignals::Read() {
  char bytes[64];
  while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
  }
  if (requested_) return;
  requested_ = true;
  emit quitRequested();
}

}  // namespace zunoria
