// The game's texts and Qt's own (the text boxes' edit menus, the standard buttons) in the
// player's language.
#pragma once

#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace zunoria {

// Installs Qt's translations into language (a file suffix such as "ja" or "en_GB") from folder.
// Returns the installed translator, owned by the application, or nullptr when folder holds none;
// Qt then stays in English and the game runs on.
QTranslator* InstallQtTranslations(
    const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath),
    const QString& language = QStringLiteral("ja"));

// The folder of the game's own .qm files, found relative to the executable.
QString GameTranslationsFolder();

// The language the game speaks to a player whose UI languages are languages, best first (as
// QLocale::uiLanguages gives them): the first one folder holds a translation of the game into,
// as its file suffix ("en"), a regional one ("en-GB") falling back to its language; empty for
// Japanese, the game's own language, when Japanese or the C locale comes first or none has one.
QString GameLanguage(const QStringList& languages, const QString& folder);

// Installs the game's translation into GameLanguage and Qt's own for the same language; where
// the game speaks Japanese, Qt's Japanese whatever the locale, as it always has. Returns the
// language chosen.
QString InstallTranslations(
    const QStringList& languages = QLocale::system().uiLanguages(),
    const QString& folder = GameTranslationsFolder(),
    const QString& qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace zunoria
