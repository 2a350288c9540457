#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

namespace zunoria {
namespace {

QTranslator* Install(const QString& file, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

// "en-Latn-US", then "en-Latn", then "en", as file suffixes.
QStringList Narrowing(QString language) {
  language.replace(QLatin1Char('-'), QLatin1Char('_'));
  QStringList names;
  for (;;) {
    names.append(language);
    const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
    if (cut <= 0) return names;
    language.truncate(cut);
  }
}

}  // namespace

QTranslator* InstallQtTranslations(const QString& folder, const QString& language) {
  return Install(QStringLiteral("qtbase_") + language, folder);
}

QString GameTranslationsFolder() {
  // The executable's own folder, read as Qt reads it, though the command line asks before the
  // application exists.
  const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  return QDir::cleanPath(executable + QLatin1Char('/') +
                         QStringLiteral(ZUNORIA_TRANSLATIONS_FROM_EXECUTABLE));
}

QString GameLanguage(const QStringList& languages, const QString& folder) {
  for (const QString& language : languages) {
    if (language == QLatin1String("C") || language == QLatin1String("POSIX") ||
        language.startsWith(QLatin1String("ja"))) {
      return {};
    }
    for (const QString& name : Narrowing(language)) {
      if (QFileInfo::exists(folder + QStringLiteral("/zunoria_") + name + QStringLiteral(".qm"))) {
        return name;
      }
    }
  }
  return {};
}

QString InstallTranslations(const QStringList& languages, const QString& folder,
                            const QString& qtFolder) {
  const QString language = GameLanguage(languages, folder);
  if (language.isEmpty()) {
    InstallQtTranslations(qtFolder);
    return language;
  }
  Install(QStringLiteral("zunoria_") + language, folder);
  for (const QString& name : Narrowing(language)) {
    if (InstallQtTranslations(qtFolder, name)) break;
  }
  return language;
}

}  // namespace zunoria
