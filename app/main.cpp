// The program's entry: shows the main window and runs until one of the game's windows ends it.
#include <QApplication>

#include "settings/settings_file.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/quit_signals.h"

int main(int argc, char* argv[]) {
  if (const auto exit_code = zunoria::AnswerOwnOptions(argc, argv)) return *exit_code;
  QApplication app(argc, argv);
  if (const auto exit_code = zunoria::RefuseLeftOverArguments(argc, argv)) return *exit_code;
  zunoria::SetUpApplication();
  zunoria::Form1 form(zunoria::SettingsFilePath());
  // A logout, a service stop or Ctrl+C runs the same closing step as closing the window.
  zunoria::QuitSignals quitSignals;
  QObject::connect(&quitSignals, &zunoria::QuitSignals::quitRequested, &form,
                   &zunoria::Form1::Shutdown);
  form.show();
  return QApplication::exec();
}
