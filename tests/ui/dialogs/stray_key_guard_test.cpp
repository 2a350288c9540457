// The keys a box that opens by itself keeps from itself: any held since before it appeared, and
// any pressed within the quiet time after it appeared or after the last key it kept; a key
// pressed afresh later acts as usual.
#include <cstdint>

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "ui/dialogs/stray_key_guard.h"

namespace zunoria {
namespace {

constexpr std::int64_t kQuiet = StrayKeyGuard::kQuietMs;

class StrayKeyGuardTest : public QObject {
  Q_OBJECT

 private slots:
  void keys_data();
  void keys();
  void keysOutsideTheBoxPass();
};

// A step of the player's hand: P a press, R a release, p and r the press and release the desktop
// repeats while a key stays down; then the milliseconds since the box appeared.
void StrayKeyGuardTest::keys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("steps");
  QTest::addColumn<bool>("closes");
  QTest::newRow("Enter at once") << int(Qt::Key_Return) << "P0 R30" << false;
  QTest::newRow("Enter just inside the quiet time")
      << int(Qt::Key_Return) << QStringLiteral("P%1 R%2").arg(kQuiet - 1).arg(kQuiet + 50) << false;
  QTest::newRow("Enter once the quiet time is over")
      << int(Qt::Key_Return) << QStringLiteral("P%1 R%2").arg(kQuiet).arg(kQuiet + 50) << true;
  QTest::newRow("Enter held from before, repeating long after")
      << int(Qt::Key_Return) << "r100 p100 r900 p900 r2000 p2000 R2100" << false;
  QTest::newRow("Enter held from before, let go and pressed again")
      << int(Qt::Key_Return) << "r100 p100 R700 P800 R850" << true;
  QTest::newRow("Enter pressed afresh and held") << int(Qt::Key_Return) << "P600 r700 p700" << true;
  // A hand hammering Enter through the end of the round, each press a key of its own.
  QTest::newRow("Enter hammered on past the quiet time")
      << int(Qt::Key_Return) << "P0 R30 P100 R130 P300 R330 P500 R530 P700 R730 P950 R980" << false;
  QTest::newRow("Enter hammered, then pressed again after a pause")
      << int(Qt::Key_Return)
      << QStringLiteral("P0 R30 P300 R330 P%1 R%2").arg(300 + kQuiet).arg(330 + kQuiet) << true;
  QTest::newRow("Enter hammered, pressed again just inside the pause")
      << int(Qt::Key_Return)
      << QStringLiteral("P0 R30 P300 R330 P%1 R%2").arg(300 + kQuiet - 1).arg(330 + kQuiet)
      << false;
  QTest::newRow("Escape at once") << int(Qt::Key_Escape) << "P10 R40" << false;
  QTest::newRow("Escape later") << int(Qt::Key_Escape) << "P600 R640" << true;
  QTest::newRow("Space on the default button at once")
      << int(Qt::Key_Space) << "P100 R150" << false;
  QTest::newRow("Space on the default button later") << int(Qt::Key_Space) << "P600 R650" << true;
}

void StrayKeyGuardTest::keys() {
  QFETCH(int, key);
  QFETCH(QString, steps);
  QFETCH(bool, closes);

  QDialog box;
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
  connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setDefault(true);
  std::int64_t now = 1000;
  new StrayKeyGuard(box, [&now] { return now; });
  box.show();
  QVERIFY(QTest::qWaitForWindowActive(&box));
  ok->setFocus();
  const std::int64_t appeared = now;

  const QString text = key == Qt::Key_Return  ? QStringLiteral("\r")
                       : key == Qt::Key_Space ? QStringLiteral(" ")
                                              : QString();
  for (const QString& step : steps.split(u' ')) {
    now = appeared + step.mid(1).toLongLong();
    const QChar kind = step[0];
    const bool press = kind.toLower() == u'p';
    const bool repeat = kind.isLower();
    QTest::simulateEvent(box.windowHandle(), press, key, Qt::NoModifier, text, repeat);
    QCoreApplication::processEvents();
  }
  QTRY_COMPARE(box.isVisible(), !closes);
}

// The guard is the box's: the game's own window goes on taking its keys meanwhile.
void StrayKeyGuardTest::keysOutsideTheBoxPass() {
  QWidget game;
  QDialog box(&game);
  new StrayKeyGuard(box, [] { return std::int64_t{0}; });
  auto* button = new QPushButton(&game);
  int clicks = 0;
  connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
  game.show();
  QVERIFY(QTest::qWaitForWindowActive(&game));
  box.show();
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);
  QCOMPARE(clicks, 1);
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::StrayKeyGuardTest)
#include "stray_key_guard_test.moc"
