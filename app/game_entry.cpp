#include "app/game_entry.h"

#include <optional>

#include <QApplication>

#include "app/application.h"
#include "app/closing_step.h"
#include "app/command_line.h"
#include "app/display_guard.h"
#include "app/font_config_warmup.h"
#include "app/quit_signals.h"
#include "app/window_gone.h"
#include "records/records_store.h"
#include "settings/settings_file.h"
#include "ui/window/form1.h"

namespace zunoria {

int RunGame(int argc, char* argv[], const GameStart& start) {
  if (const auto exit_code = AnswerOwnOptions(argc, argv)) return *exit_code;
  // Built in braces of its own, so that Qt speaks as usual again once it has a display.
  std::optional<QApplication> app;
  {
    // While the toolkit connects to the display, fontconfig reads its configuration.
    const FontConfigWarmUp fontConfig;
    DisplayGuard guard(argc, argv);
    app.emplace(argc, argv);
  }
  if (const auto exit_code = RefuseLeftOverArguments(argc, argv)) return *exit_code;
  SetUpApplication();
  // Before anything can run the closing step, so that none of its runs leaves the process behind.
  EndProcessWhenClosed();
  Form1 form(start.settingsFile.empty() ? SettingsFilePath() : start.settingsFile);
  // Nothing is opened yet: the store waits for the first thing worth keeping.
  form.KeepRecords(start.recordsFile.empty() ? records::RecordsFilePath() : start.recordsFile);
  ClosingStep closing(form);
  // A logout, a service stop or Ctrl+C runs the same closing step as closing the window.
  QuitSignals quitSignals;
  QObject::connect(&quitSignals, &QuitSignals::quitRequested, &closing, &ClosingStep::Run);
  // So does another X client destroying or withdrawing the window.
  WindowGoneWatch windowGone(&form);
  QObject::connect(&windowGone, &WindowGoneWatch::gone, &closing, &ClosingStep::Run);
  if (start.beforeShow) start.beforeShow(form);
  form.show();
  // Whatever else ended the event loop, the teardown after it is skipped for the same reason.
  EndProcess(QApplication::exec());
}

}  // namespace zunoria
