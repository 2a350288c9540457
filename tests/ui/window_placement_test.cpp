// Where the main window opens: the centring arithmetic and the checks on a stored position
// that the single offscreen screen cannot show.
#include <QTest>

#include "ui/window_placement.h"

namespace zunoria {
namespace {

// Checks the placement rules as pure calculations on numbers, texts and rectangles, without
// creating a window. Each _data slot fills a table, and the slot it is named after runs once per
// row, fetching the columns by name. The pairs share no state and can run in any order. Screens
// are passed in as rectangles, which lets a layout of two screens be tested on a machine with
// none.
class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void centredEdge_data();
  void centredEdge();
  void storedPosition_data();
  void storedPosition();
  void titleBarOnScreen_data();
  void titleBarOnScreen();
  void positionToStore_data();
  void positionToStore();
};

void WindowPlacementTest::centredEdge_data() {
  QTest::addColumn<double>("screen");
  QTest::addColumn<double>("outer");
  QTest::addColumn<int>("edge");
  // 7845 / 2 is 3922.5 and the half is dropped. In the last row -1155 / 2 is -577.5 and becomes
  // -577, so the cut is towards zero for negative edges too.
  QTest::newRow("odd difference drops the half") << 12000.0 << 4155.0 << 3922;
  QTest::newRow("even difference") << 9000.0 << 1770.0 << 3615;
  QTest::newRow("half twip rounds to even, down") << 1000.5 << 0.0 << 500;
  QTest::newRow("half twip rounds to even, up") << 1001.5 << 0.0 << 501;
  QTest::newRow("window larger than the screen") << 3000.0 << 4155.0 << -577;
}

void WindowPlacementTest::centredEdge() {
  QFETCH(double, screen);
  QFETCH(double, outer);
  QFETCH(int, edge);
  QCOMPARE(CentredEdgeTwips(screen, outer), edge);
}

void WindowPlacementTest::storedPosition_data() {
  QTest::addColumn<QByteArray>("xpos");
  QTest::addColumn<QByteArray>("ypos");
  QTest::addColumn<bool>("usable");
  QTest::addColumn<QPoint>("pixels");
  QTest::newRow("whole twips") << QByteArray("1500") << QByteArray("750") << true
                               << QPoint(100, 50);
  // 1514.6 / 15 is 100.97, which must round to 101; cutting it short would give 100.
  QTest::newRow("fraction of a twip")
      << QByteArray("1514.6") << QByteArray("-1500") << true << QPoint(101, -100);
  QTest::newRow("leading number of a text")
      << QByteArray("300px") << QByteArray("") << true << QPoint(20, 0);
  QTest::newRow("largest X11 coordinate")
      << QByteArray("491505") << QByteArray("0") << true << QPoint(32767, 0);
  // 491520 / 15 = 32768, one more than the largest coordinate accepted in the row above.
  QTest::newRow("beyond it") << QByteArray("491520") << QByteArray("0") << false << QPoint();
  QTest::newRow("far beyond an int")
      << QByteArray("0") << QByteArray("-1" + QByteArray(40, '0')) << false << QPoint();
}

void WindowPlacementTest::storedPosition() {
  QFETCH(QByteArray, xpos);
  QFETCH(QByteArray, ypos);
  QFETCH(bool, usable);
  QFETCH(QPoint, pixels);
  const std::optional<QPoint> position = StoredPosition(xpos.toStdString(), ypos.toStdString());
  QCOMPARE(position.has_value(), usable);
  // Rejected rows carry an empty QPoint only to fill the column; it is not compared.
  if (usable) QCOMPARE(*position, pixels);
}

void WindowPlacementTest::titleBarOnScreen_data() {
  QTest::addColumn<QRect>("titleBar");
  QTest::addColumn<bool>("onScreen");
  // Two screens side by side, the right one lower and smaller.
  QTest::newRow("on the left screen") << QRect(100, 100, 277, 24) << true;
  // A QRect's last column is left + width - 1, here -276 + 276 = 0, so a strip one pixel wide is
  // visible. Starting at -277 the last column is -1 and nothing shows.
  QTest::newRow("one pixel on screen") << QRect(-276, 100, 277, 24) << true;
  QTest::newRow("left of every screen") << QRect(-277, 100, 277, 24) << false;
  QTest::newRow("on the right screen") << QRect(2000, 900, 277, 24) << true;
  // The bar covers rows 100 to 123, while the right screen starts at row 300 and the left one ends
  // at column 1919.
  QTest::newRow("in the gap above the right screen") << QRect(2000, 100, 277, 24) << false;
  // Columns 1800 to 1919 are on the left screen and 1920 to 2076 on the right; the bar need not
  // fit whole on either.
  QTest::newRow("across both screens") << QRect(1800, 300, 277, 24) << true;
}

void WindowPlacementTest::titleBarOnScreen() {
  QFETCH(QRect, titleBar);
  QFETCH(bool, onScreen);
  const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 300, 1280, 800)};
  QCOMPARE(TitleBarOnScreen(titleBar, screens), onScreen);
}

void WindowPlacementTest::positionToStore_data() {
  QTest::addColumn<bool>("knowsPosition");
  QTest::addColumn<bool>("stored");
  QTest::addColumn<QPoint>("expected");  // (-1, -1): nothing is stored
  const QPoint actual(100, 80);
  QTest::newRow("X11, first run") << true << false << actual;
  QTest::newRow("X11, later run") << true << true << actual;
  QTest::newRow("Wayland keeps a stored position") << false << true << QPoint(-1, -1);
  QTest::newRow("Wayland, first run: centred") << false << false << QPoint(500, 330);
}

void WindowPlacementTest::positionToStore() {
  QFETCH(bool, knowsPosition);
  QFETCH(bool, stored);
  QFETCH(QPoint, expected);
  // The actual and centred points differ, so the result shows which of them was chosen.
  const std::optional<QPoint> position =
      PositionToStore(knowsPosition, stored, QPoint(100, 80), QPoint(500, 330));
  QCOMPARE(position.value_or(QPoint(-1, -1)), expected);
}

}  // namespace
}  // namespace zunoria

// No application object is created, so tests added here must not use widgets.
QTEST_APPLESS_MAIN(zunoria::WindowPlacementTest)
#include "window_placement_test.moc"
