// The program's entry: shows the main window and runs until one of the game's windows ends it.
#include <QApplication>

#include "packaging/app_id.h"
#include "settings/settings_file.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Lets Wayland compositors match the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(zunoria::kAppId));
  zunoria::Form1 form(zunoria::SettingsFilePath());
  form.show();
  return QApplication::exec();
}
