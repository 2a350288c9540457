// Qt's own texts in Japanese: the answer box's edit menu and the standard buttons, and a game
// that runs on in English where the translations are missing; the player's languages choosing the
// game's own translation.
#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "app/application.h"
#include "app/qt_translations.h"
#include "settings/file_target.h"
#include "tests/ui/window_test_support.h"
#include "ui/dialogs/how_to_play.h"

namespace zunoria {
namespace {

// An action's text as the player reads it: without the mnemonic and the shortcut.
QString Shown(const QAction* action) {
  QString text = action->text().section(QLatin1Char('\t'), 0, 0);
  text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
  return text;
}

QStringList EditMenuTexts(QLineEdit& box) {
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts.append(Shown(action));
  }
  return texts;
}

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void editMenu_data();
  void editMenu();
  void language_data();
  void language();
  void english();
};

void QtTranslationsTest::editMenu_data() {
  QTest::addColumn<bool>("installed");  // by the game's start-up, else from an empty folder
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QString>("cancel");
  QTest::newRow("at start-up")
      << true
      << QString::fromUtf16(u"元に戻す,やり直す,切り取り,コピー,貼り付け,削除,すべてを選択")
             .split(QLatin1Char(','))
      << QStringLiteral(u"キャンセル");
  QTest::newRow("missing translations")
      << false << QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}
      << QStringLiteral("Cancel");
}

void QtTranslationsTest::editMenu() {
  QFETCH(bool, installed);
  QFETCH(QStringList, texts);
  QFETCH(QString, cancel);
  QTemporaryDir empty;
  if (installed) {
    SetUpApplication();
  } else {
    QVERIFY(!InstallQtTranslations(empty.path()));
  }
  auto* translator = qApp->findChild<QTranslator*>();
  const auto remove = qScopeGuard([translator] { delete translator; });
  QCOMPARE(translator != nullptr, installed);

  // The game's answer box, as the player right-clicks it.
  testing::SettingsFile settings;
  Form1 form(settings.Path());
  QCOMPARE(EditMenuTexts(*form.Text2), texts);
  const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
}

void QtTranslationsTest::language_data() {
  QTest::addColumn<QString>("languages");  // as QLocale::uiLanguages lists them, best first
  QTest::addColumn<QString>("chosen");
  QTest::newRow("C locale") << "C"
                            << "";
  QTest::newRow("Japanese") << "ja-JP,ja-Jpan-JP,ja"
                            << "";
  QTest::newRow("Japanese before English") << "ja,ja-Jpan-JP,ja-JP,en"
                                           << "";
  QTest::newRow("English") << "en-US,en-Latn-US,en"
                           << "en";
  QTest::newRow("British English") << "en-GB,en-Latn-GB"
                                   << "en";
  QTest::newRow("untranslated before English") << "fr,fr-Latn-FR,fr-FR,en,en-Latn-US"
                                               << "en";
  QTest::newRow("untranslated") << "de-DE,de-Latn-DE,de"
                                << "";
  QTest::newRow("none") << ""
                        << "";
}

void QtTranslationsTest::language() {
  QFETCH(QString, languages);
  QFETCH(QString, chosen);
  const QStringList list = languages.split(QLatin1Char(','), Qt::SkipEmptyParts);
  QCOMPARE(GameLanguage(list, QStringLiteral(ZUNORIA_TRANSLATIONS_BUILD_DIR)), chosen);
  QTemporaryDir empty;
  QCOMPARE(GameLanguage(list, empty.path()), QString());
}

// Under English the game's own texts and Qt's are English; the translators go with the test.
void QtTranslationsTest::english() {
  QCOMPARE(InstallTranslations({QStringLiteral("en-US"), QStringLiteral("en")},
                               QStringLiteral(ZUNORIA_TRANSLATIONS_BUILD_DIR)),
           QStringLiteral("en"));
  const auto remove = qScopeGuard([] { qDeleteAll(qApp->findChildren<QTranslator*>()); });
  HowToPlay help;
  QCOMPARE(help.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->text(),
           QStringLiteral("Close"));
  const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
  // The settings file's warnings, which the settings layer words in Japanese and English.
  for (const files::Refusal reason : {files::Refusal::kForeignLink, files::Refusal::kForeignFolder,
                                      files::Refusal::kTooLarge, files::Refusal::kLockTimeout}) {
    const std::string_view own = files::RefusalText(reason);
    const QString said = QCoreApplication::translate(
        "SettingsFile", QByteArray(own.data(), static_cast<qsizetype>(own.size())).constData());
    QVERIFY2(said == QString::fromUtf8(own.data(), static_cast<qsizetype>(own.size()))
                         .section(QStringLiteral(" / "), 1),
             qPrintable(said));
  }
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::QtTranslationsTest)
#include "qt_translations_test.moc"
