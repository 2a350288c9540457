// The best count: the one keeper of MAX_CNT in the window, and of reading and storing it.
#include <string>
#include <utility>

#include <QSignalSpy>
#include <QTest>

#include "game/puzzle_state.h"
#include "settings/settings_record.h"
#include "tests/settings/replacements.h"
#include "tests/ui/window_test_support.h"
#include "ui/play/best_count.h"

namespace zunoria {
namespace {

using testing::SettingsFile;

// The positions default to empty, so a test that concerns only the count passes just max.
SettingsRecord Record(int max, std::string xpos = {}, std::string ypos = {}) {
  SettingsRecord record;
  record.xpos = std::move(xpos);
  record.ypos = std::move(ypos);
  record.max = max;
  return record;
}

class BestCountTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs this slot with the next by its _data suffix and runs the test once for each row.
  void refreshTakesOnlyABetterStoredCount_data();
  void refreshTakesOnlyABetterStoredCount();
  void raiseNeverLowers();
  void storeNewKeepsABetterStoredCount();
  void saveIsOneReplacementWithTheCount();
};

void BestCountTest::refreshTakesOnlyABetterStoredCount_data() {
  QTest::addColumn<int>("own");
  QTest::addColumn<QByteArray>("stored");  // a null array: none stored
  QTest::addColumn<int>("after");
  QTest::newRow("another copy stored a better one") << 3 << QByteArray("7") << 7;
  QTest::newRow("own one better") << 9 << QByteArray("7") << 9;
  QTest::newRow("none stored") << 4 << QByteArray() << 4;
}

void BestCountTest::refreshTakesOnlyABetterStoredCount() {
  QFETCH(int, own);
  QFETCH(QByteArray, stored);
  QFETCH(int, after);
  SettingsFile settings;
  PuzzleState state;
  BestCount best(state, settings.Path());
  best.Load(Record(own));
  // Only a null array skips the write, so the third row refreshes with no count stored and its own
  // 4 has to survive.
  if (!stored.isNull()) settings.Put(kMaxKey, stored.toStdString());
  // Attached after Load, so that only what Refresh emits is counted.
  QSignalSpy changed(&best, &BestCount::Changed);
  best.Refresh();
  QCOMPARE(state.MAX_CNT, after);
  // One signal is expected in each row, even where the count stays at 9 or 4.
  QCOMPARE(changed.count(), 1);
  QCOMPARE(changed.at(0).at(0).toString(), QString::number(after));
}

void BestCountTest::raiseNeverLowers() {
  SettingsFile settings;
  PuzzleState state;
  BestCount best(state, settings.Path());
  best.Load(Record(5));
  QSignalSpy changed(&best, &BestCount::Changed);
  // Unlike Refresh, a Raise that changes nothing emits nothing: 4 against 5 stays silent, 6
  // signals once.
  best.Raise(4);
  QCOMPARE(state.MAX_CNT, 5);
  QCOMPARE(changed.count(), 0);
  best.Raise(6);
  QCOMPARE(state.MAX_CNT, 6);
  QCOMPARE(changed.count(), 1);
  QVERIFY(!settings.Exists());  // a raise is only remembered, not stored
}

void BestCountTest::storeNewKeepsABetterStoredCount() {
  SettingsFile settings;
  PuzzleState state;
  BestCount best(state, settings.Path());
  QVERIFY(best.StoreNew(4));
  QCOMPARE(settings.Get(kMaxKey), "4");
  QCOMPARE(state.MAX_CNT, 4);
  settings.Put(kMaxKey, "8");  // another copy's better count
  // Success is reported though 6 is not written: the stored 8 wins and becomes the count in the
  // state too.
  QVERIFY(best.StoreNew(6));
  QCOMPARE(settings.Get(kMaxKey), "8");
  QCOMPARE(state.MAX_CNT, 8);
}

void BestCountTest::saveIsOneReplacementWithTheCount() {
  SettingsFile settings;
  PuzzleState state;
  BestCount best(state, settings.Path());
  best.Load(Record(3));
  // The stored 1, the loaded 3 and the record's 0 all differ, so the final value shows which of
  // them Save wrote.
  settings.Put(kMaxKey, "1");
  // Watching starts after Put, so that only the replacement made by Save is counted.
  settings_test::Replacements replaced(settings.Path());
  QVERIFY(replaced.watching());
  QVERIFY(best.Save(Record(0, "1500", "750")));
  QCOMPARE(replaced.Count(), 1);
  QCOMPARE(settings.Get(kXposKey), "1500");
  QCOMPARE(settings.Get(kYposKey), "750");
  QCOMPARE(settings.Get(kMaxKey), "3");  // its own count, not the record's
  QCOMPARE(state.MAX_CNT, 3);
}

}  // namespace
}  // namespace zunoria

// The class with Q_OBJECT lives in this .cpp, so its moc output has to be included below.
QTEST_MAIN(zunoria::BestCountTest)
#include "best_count_test.moc"
