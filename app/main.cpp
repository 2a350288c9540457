// The program's entry: shows the main window and runs until one of the game's windows ends it.
#include <optional>

#include <QApplication>

#include "app/application.h"
#include "app/closing_step.h"
#include "app/command_line.h"
#include "app/display_guard.h"
#include "app/quit_signals.h"
#include "app/window_gone.h"
#include "records/records_store.h"
#include "settings/settings_file.h"
#include "ui/window/form1.h"

int main(int argc, char* argv[]) {
  if (const auto exit_code = zunoria::AnswerOwnOptions(argc, argv)) return *exit_code;
  // Built in braces of its own, so that Qt speaks as usual again once it has a display.
  std::optional<QApplication> app;
  {
    zunoria::DisplayGuard guard(argc, argv);
    app.emplace(argc, argv);
  }
  if (const auto exit_code = zunoria::RefuseLeftOverArguments(argc, argv)) return *exit_code;
  zunoria::SetUpApplication();
  // Before anything can run the closing step, so that none of its runs leaves the process behind.
  zunoria::EndProcessWhenClosed();
  zunoria::Form1 form(zunoria::SettingsFilePath());
  // Nothing is opened yet: the store waits for the first thing worth keeping.
  form.KeepRecords(zunoria::records::RecordsFilePath());
  zunoria::ClosingStep closing(form);
  // A logout, a service stop or Ctrl+C runs the same closing step as closing the window.
  zunoria::QuitSignals quitSignals;
  QObject::connect(&quitSignals, &zunoria::QuitSignals::quitRequested, &closing,
                   &zunoria::ClosingStep::Run);
  // So does another X client destroying or withdrawing the window.
  zunoria::WindowGoneWatch windowGone(&form);
  QObject::connect(&windowGone, &zunoria::WindowGoneWatch::gone, &closing,
                   &zunoria::ClosingStep::Run);
  form.show();
  // Whatever else ended the event loop, the teardown after it is skipped for the same reason.
  zunoria::EndProcess(QApplication::exec());
}
