#include "ui/application.h"

#include <QApplication>
#include <QString>

#include "packaging/app_id.h"
#include "ui/fonts.h"

namespace zunoria {

void SetUpApplication() {
  // Lets Wayland compositors match the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  QApplication::setFont(ControlFont());
}

}  // namespace zunoria
