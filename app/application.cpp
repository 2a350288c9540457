#include "app/application.h"

#include <QApplication>
#include <QPixmapCache>
#include <QString>

#include "app/qt_translations.h"
#include "info/app_info.h"
#include "ui/look/fonts.h"

namespace zunoria {

void SetUpApplication() {
  // Lets Wayland compositors match the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  QApplication::setFont(ControlFont());
  InstallTranslations();
  // The style would cache the bevels of the two buttons in Qt's pixmap cache, whose flush timer
  // then wakes the idle game 30 s later; drawing two bevels afresh costs less than that.
  QPixmapCache::setCacheLimit(0);
}

}  // namespace zunoria
