/*
 * Chooses the language for the game's texts from the player's list and installs the matching
 * translators. GameTranslationsFolder and GameLanguage work without an application object, so the
 * command line can use them too, while installing needs one. An empty language means that the
 * texts in the source stay, and Qt's own are then installed in the default language.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include "settings/file_target.h"

namespace zunoria {
namespace {

QTranslator* Install(const QString& file, const QString& folder) {
  // The application object owns the translator, so callers need not delete the one they get back.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

// The settings file's warnings on standard error, as the settings layer writes them, listed for
// the translators.
[[maybe_unused]] constexpr const char* kSettingsTexts[] = {
    QT_TRANSLATE_NOOP(
        "SettingsFile",
        "他のユーザーのシンボリックリンク、または他のユーザーのファイルへのリンクなので、"
        "設定を読み書きしません / a symbolic link made by another user, or to another "
        "user's file: the settings are neither read nor saved"),
    QT_TRANSLATE_NOOP("SettingsFile",
                      "他のユーザーのフォルダーには設定を保存しません / a folder owned by another "
                      "user: the settings are not saved"),
    QT_TRANSLATE_NOOP("SettingsFile",
                      "ファイルが大きすぎるので設定を保存しません / the file would grow too large "
                      "to be read back: the settings are not saved"),
    QT_TRANSLATE_NOOP("SettingsFile",
                      "別のゲームが書き込みを終えないので設定を保存できませんでした / another copy "
                      "of the game did not finish writing: the settings were not saved"),
};

std::string SettingsRefusal(files::Refusal reason) {
  const std::string_view text = files::RefusalText(reason);
  // Copied because a string_view need not end in a null character, which translate() relies on.
  const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
  return QCoreApplication::translate("SettingsFile", source.constData()).toStdString();
}

// "en-Latn-US", then "en-Latn", then "en", as file suffixes.
QStringList Narrowing(QString language) {
  language.replace(QLatin1Char('-'), QLatin1Char('_'));
  QStringList names;
  for (;;) {
    names.append(language);
    const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
    // Stops when no separator is left, or just a leading one, so no empty name is added.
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
    // Ends the search even if a later language has a file: the source texts serve these, so
    // "ja-JP, en-US" gives an empty result.
    if (language == QLatin1String("C") || language == QLatin1String("POSIX") ||
        language.startsWith(QLatin1String("ja"))) {
      return {};
    }
    // The most specific file wins: for "en-US", zunoria_en_US.qm is tried before zunoria_en.qm,
    // and the name returned is the one that exists.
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
  // Set in this branch alone; without a game translation the settings layer keeps its present
  // wording.
  files::SetRefusalWording(&SettingsRefusal);
  // Qt may have a file for a shorter name than the game does, so each is tried until one installs.
  for (const QString& name : Narrowing(language)) {
    if (InstallQtTranslations(qtFolder, name)) break;
  }
  return language;
}

}  // namespace zunoria
