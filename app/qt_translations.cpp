/*
 * Loads and installs one Qt translation file; the application object must exist first, as it
 * becomes the translator's parent.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace zunoria {

QTranslator* InstallQtTranslations(const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_ja"), folder) ||
      !QCoreApplication::installTranslator(translator)) {
    // Otherwise it would linger as the application's child.
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace zunoria
