// 出題: the menu's items and the choice kept in the settings file's own section, whatever a
// hand or another program wrote there.
#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "settings/settings_file.h"
#include "ui/menu/deal_menu.h"
#include "ui/play/deal_store.h"

// Follows a deal choice, a level from 0 to 5 and a flag, through text parsing, the settings file
// and the menu. Parsing runs row by row on strings alone; the file test writes and reads a
// temporary ini file; the menu test triggers actions and watches the signal they cause. The
// declaration stands at global scope, as the macro requires, and lets the signal's argument be
// taken back out of a QVariant.
Q_DECLARE_METATYPE(zunoria::DealChoice)

namespace zunoria {
namespace {

class DealMenuTest : public QObject {
  Q_OBJECT

 private slots:
  // The two texts are judged apart: a bad level falls back to 0 without touching the flag, so "6"
  // with "1" gives 0 and true. Only the exact text "1" sets the flag; "yes", "11" and "01" leave
  // it false.
  void parse_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("leaveOut");
    QTest::addColumn<int>("expectedLevel");
    QTest::addColumn<bool>("expectedLeaveOut");
    QTest::newRow("nothing stored") << ""
                                    << "" << 0 << false;
    QTest::newRow("すべて, leaving out") << "0"
                                         << "1" << 0 << true;
    QTest::newRow("★1") << "1"
                        << "0" << 1 << false;
    QTest::newRow("★5, leaving out") << "5"
                                     << "1" << 5 << true;
    QTest::newRow("6 is no level") << "6"
                                   << "1" << 0 << true;
    QTest::newRow("-1") << "-1"
                        << "0" << 0 << false;
    QTest::newRow("a word") << QStringLiteral(u"★3") << "yes" << 0 << false;
    // Twenty nines exceed even a 64-bit integer, so the level must come out as 0, not as a wrapped
    // or clamped number.
    QTest::newRow("a huge number") << "99999999999999999999"
                                   << "11" << 0 << false;
    QTest::newRow("a leading zero") << "03"
                                    << "01" << 0 << false;
    // The literal holds three characters: 3, NUL and 1. QStringLiteral and toStdString keep the
    // full length, so a parser that stopped at the NUL would wrongly see level 3.
    QTest::newRow("a NUL byte") << QStringLiteral("3\u00001") << "" << 0 << false;
  }

  void parse() {
    QFETCH(QString, level);
    QFETCH(QString, leaveOut);
    QFETCH(int, expectedLevel);
    QFETCH(bool, expectedLeaveOut);
    const DealChoice choice = ParseDealChoice(level.toStdString(), leaveOut.toStdString());
    QCOMPARE(choice.level, expectedLevel);
    QCOMPARE(choice.leaveOutNoAnswer, expectedLeaveOut);
  }

  // Stored and read back in [Deal]; [Data] keeps only what it held.
  void keptInItsOwnSection() {
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath(QStringLiteral("zunoria.ini")).toStdString();
    PutIniValue(file, "Data", "MAX", "7");
    // The file exists by now but has no [Deal] section, which reads as the default.
    QCOMPARE(LoadDealChoice(file), DealChoice{});
    SaveDealChoice(file, {4, true});
    // The parentheses keep the preprocessor from splitting the macro's argument at the comma
    // inside the braces.
    QCOMPARE(LoadDealChoice(file), (DealChoice{4, true}));
    SaveDealChoice(file, {0, false});
    QCOMPARE(LoadDealChoice(file), DealChoice{});
    QCOMPARE(GetIniValue(file, "Data", "MAX"), std::string("7"));
    QCOMPARE(GetIniValue(file, "Data", "Level"), std::string());
    // The default is written out as "0", not left out or removed.
    QCOMPARE(GetIniValue(file, "Deal", "Level"), std::string("0"));
    // No file, no place: the default, and nothing written.
    QCOMPARE(LoadDealChoice({}), DealChoice{});
    SaveDealChoice({}, {3, true});
  }

  void menuItems() {
    DealMenu menu(QStringLiteral(u"出題"), nullptr);
    QStringList captions;
    for (QAction* action : menu.actions()) captions << action->text();
    // The empty string is the separator between the levels and the flag's item.
    QCOMPARE(captions,
             (QStringList{QStringLiteral(u"すべて"), QStringLiteral(u"★1"), QStringLiteral(u"★2"),
                          QStringLiteral(u"★3"), QStringLiteral(u"★4"), QStringLiteral(u"★5"),
                          QString(), QStringLiteral(u"答えのない問題を出さない")}));
    QVERIFY(menu.Level(0)->isChecked());
    QCOMPARE(menu.Choice(), DealChoice{});

    QSignalSpy changed(&menu, &DealMenu::choiceChanged);
    menu.Level(3)->trigger();
    QCOMPARE(menu.Choice(), (DealChoice{3, false}));
    QVERIFY(!menu.Level(0)->isChecked());  // one level at a time
    menu.LeaveOutNoAnswer->trigger();
    QCOMPARE(menu.Choice(), (DealChoice{3, true}));
    // One signal per trigger: the item unchecked when level 3 takes over adds none of its own.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).value<DealChoice>(), (DealChoice{3, true}));

    // Shown from the stored choice without counting as the player's change.
    menu.Show({5, false});
    QCOMPARE(menu.Choice(), (DealChoice{5, false}));
    // 42 is no level, so the menu falls back to 0 yet still takes the flag.
    menu.Show({42, true});
    QCOMPARE(menu.Choice(), (DealChoice{0, true}));
    QCOMPARE(changed.count(), 2);
  }
};

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::DealMenuTest)
#include "deal_menu_test.moc"
