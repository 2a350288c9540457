// Qt's own texts (the text boxes' edit menus, the standard buttons) in the game's language.
#pragma once

#include <QLibraryInfo>
#include <QString>

class QTranslator;

namespace zunoria {

// Installs Qt's Japanese translations from folder whatever the locale, since the game speaks
// Japanese to everyone. Returns the installed translator, owned by the application, or nullptr
// when folder holds none; Qt then stays in English and the game runs on.
QTranslator* InstallQtTranslations(
    const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace zunoria
