// Where the main window opens: the centring arithmetic, the fitting of a stored position to
// screens that the single offscreen screen cannot show, and the placement of a bare window on the
// offscreen platform's 800 x 800 screen, which frames a window two pixels all round.
#include <QTest>
#include <QWidget>

#include "ui/look/twips.h"
#include "ui/window/window_placement.h"

namespace zunoria {
namespace {

// Checks where a window opens, first as plain arithmetic and then on a real widget. Qt Test runs
// the slot ending in _data before its partner and then calls the partner once per row; QFETCH
// picks up columns by name, so names and types must agree in both. The first four pairs pass
// values to free functions and need no window. The last pair lets WindowPlacement place a shown
// QWidget and checks the position it writes back to a record.
class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void centredEdge_data();
  void centredEdge();
  void storedPosition_data();
  void storedPosition();
  void onScreenPosition_data();
  void onScreenPosition();
  void positionToStore_data();
  void positionToStore();
  void placesAWindow_data();
  void placesAWindow();
};

// The rows fit rounding the difference to a whole number, halves to even, and then halving it
// towards zero. 12000 - 4155 = 7845 gives 3922; 1001.5 becomes 1002 and gives 501, where cutting
// 500.75 short would give 500. The oversized window's -1155 gives -577, not the -578 of rounding
// down.
void WindowPlacementTest::centredEdge_data() {
  QTest::addColumn<double>("screen");
  QTest::addColumn<double>("outer");
  QTest::addColumn<int>("edge");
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
  // At 15 twips to the pixel 1514.6 is 100.97 pixels, so 101 shows rounding, not truncation. A
  // negative coordinate is usable at this stage; whether it lies on a screen is a separate
  // question.
  QTest::newRow("fraction of a twip")
      << QByteArray("1514.6") << QByteArray("-1500") << true << QPoint(101, -100);
  // Text after the number is ignored, and an empty coordinate beside a filled one counts as 0.
  QTest::newRow("leading number of a text")
      << QByteArray("300px") << QByteArray("") << true << QPoint(20, 0);
  QTest::newRow("largest X11 coordinate")
      << QByteArray("491505") << QByteArray("0") << true << QPoint(32767, 0);
  QTest::newRow("beyond it") << QByteArray("491520") << QByteArray("0") << false << QPoint();
  // One unusable coordinate rejects the pair, although x is a good 0. The value is -1 followed by
  // 40 zeros, which no int can hold.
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
  // A failed QCOMPARE returns from the function, so the optional is dereferenced only when it
  // holds a value.
  if (usable) QCOMPARE(*position, pixels);
}

void WindowPlacementTest::onScreenPosition_data() {
  QTest::addColumn<QList<QRect>>("screens");
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QPoint>("position");  // (-1, -1): centred
  // Two screens side by side, the right one lower and smaller.
  const QList<QRect> two = {QRect(0, 0, 1920, 1080), QRect(1920, 300, 1280, 800)};
  // For this size the last corner that keeps the frame whole on the left screen is (1920 - 281,
  // 1080 - 142) = (1639, 938).
  const QSize frame(281, 142);
  const QPoint centred(-1, -1);
  QTest::newRow("whole on the left screen") << two << QRect({100, 100}, frame) << QPoint(100, 100);
  QTest::newRow("touching the left screen's corner")
      << two << QRect({1639, 938}, frame) << QPoint(1639, 938);
  QTest::newRow("whole on the right screen")
      << two << QRect({2000, 900}, frame) << QPoint(2000, 900);
  QTest::newRow("one pixel over the left edge") << two << QRect({-1, 100}, frame) << QPoint(0, 100);
  // The frame covers columns -280 to 0, so column 0 alone is visible, and that is enough to move
  // it rather than centre it.
  QTest::newRow("one column on screen") << two << QRect({-280, 100}, frame) << QPoint(0, 100);
  QTest::newRow("left of every screen") << two << QRect({-281, 100}, frame) << centred;
  QTest::newRow("above the top, moved down only")
      << two << QRect({100, -30}, frame) << QPoint(100, 0);
  QTest::newRow("past the bottom right corner")
      << two << QRect({1700, 1000}, frame) << QPoint(1639, 938);
  // 211 of the 281 columns lie on the right screen and 70 on the left, so x becomes the right
  // screen's left edge. Starting at 1700 the split is 61 to 220 and the left screen wins.
  QTest::newRow("mostly on the right screen, moved onto it")
      << two << QRect({1850, 400}, frame) << QPoint(1920, 400);
  QTest::newRow("mostly on the left screen, moved onto it")
      << two << QRect({1700, 400}, frame) << QPoint(1639, 400);
  // The right screen ends at 300 + 800 = 1100, so the lowest y that fits is 1100 - 142 = 958.
  QTest::newRow("below the right screen's bottom")
      << two << QRect({2500, 1050}, frame) << QPoint(2500, 958);
  QTest::newRow("in the gap above the right screen") << two << QRect({2000, 100}, frame) << centred;
  // A 1280 x 800 screen at QT_SCALE_FACTOR=2 is 640 x 400 pixels to the window. A position
  // saved near the lower right at scale 1 leaves only a strip of the title bar on it.
  QTest::newRow("saved at scale 1, opened at scale 2")
      << QList<QRect>{QRect(0, 0, 640, 400)} << QRect({600, 380}, frame) << QPoint(359, 258);
  QTest::newRow("saved at scale 1 beyond the scale-2 screen")
      << QList<QRect>{QRect(0, 0, 640, 400)} << QRect({900, 600}, frame) << centred;
  QTest::newRow("frame larger than the screen: top left corner on it")
      << QList<QRect>{QRect(0, 0, 200, 100)} << QRect({50, 20}, frame) << QPoint(0, 0);
  QTest::newRow("a panel's strip above the screen's area")
      << QList<QRect>{QRect(0, 32, 1280, 768)} << QRect({300, 10}, frame) << QPoint(300, 32);
  QTest::newRow("no screen") << QList<QRect>{} << QRect({100, 100}, frame) << centred;
}

void WindowPlacementTest::onScreenPosition() {
  QFETCH(QList<QRect>, screens);
  QFETCH(QRect, frame);
  QFETCH(QPoint, position);
  const std::optional<QPoint> placed = OnScreenPosition(frame, screens);
  // An empty result is compared as (-1, -1), so no row may expect a real placement at that point.
  QCOMPARE(placed.value_or(QPoint(-1, -1)), position);
  if (placed) {
    // Wherever it moved, the whole frame is on one screen.
    const QRect moved(*placed, frame.size());
    bool whole = false;
    for (const QRect& screen : screens) whole = whole || screen.contains(moved);
    // The exemption is for the row with the 281-pixel frame on a 200-pixel screen, which cannot
    // fit. It looks at the first screen's width only, so a row with a frame that is merely too
    // tall would fail here.
    QVERIFY(whole || frame.width() > screens.first().width());
  }
}

void WindowPlacementTest::positionToStore_data() {
  QTest::addColumn<bool>("knowsPosition");
  QTest::addColumn<bool>("stored");
  QTest::addColumn<QPoint>("expected");  // (-1, -1): nothing is stored
  const QPoint actual(100, 80);
  // A known position is stored whether or not one was there before; the stored flag matters only
  // when the position is unknown.
  QTest::newRow("X11, first run") << true << false << actual;
  QTest::newRow("X11, later run") << true << true << actual;
  QTest::newRow("Wayland keeps a stored position") << false << true << QPoint(-1, -1);
  QTest::newRow("Wayland, first run: centred") << false << false << QPoint(500, 330);
}

void WindowPlacementTest::positionToStore() {
  QFETCH(bool, knowsPosition);
  QFETCH(bool, stored);
  QFETCH(QPoint, expected);
  const std::optional<QPoint> position =
      PositionToStore(knowsPosition, stored, QPoint(100, 80), QPoint(500, 330));
  QCOMPARE(position.value_or(QPoint(-1, -1)), expected);
}

void WindowPlacementTest::placesAWindow_data() {
  QTest::addColumn<QByteArray>("xpos");  // a null array: none stored
  QTest::addColumn<QByteArray>("ypos");
  QTest::addColumn<QPoint>("position");  // a null point: centred
  QTest::newRow("first run") << QByteArray() << QByteArray() << QPoint();
  QTest::newRow("stored position") << QByteArray("1500") << QByteArray("750") << QPoint(100, 50);
  // 11400 twips are 760 pixels, too low for the frame on an 800-pixel screen. The y of -1 stands
  // for the bottom-most fit, which the test works out once the frame's height is known.
  QTest::newRow("partly off the screen: moved onto it")
      << QByteArray("1500") << QByteArray("11400") << QPoint(100, -1);
  // 15000 twips are 1000 pixels, past the screen's right edge at 800.
  QTest::newRow("off every screen: centred")
      << QByteArray("15000") << QByteArray("750") << QPoint();
}

void WindowPlacementTest::placesAWindow() {
  QFETCH(QByteArray, xpos);
  QFETCH(QByteArray, ypos);
  QFETCH(QPoint, position);
  QWidget window;
  window.setFixedSize(WindowSize());
  auto* placement = new WindowPlacement(window);
  SettingsRecord stored;
  // A null array becomes an empty string, so the first run is a record with both coordinates
  // empty.
  stored.xpos = xpos.toStdString();
  stored.ypos = ypos.toStdString();
  placement->Place(stored);
  window.show();
  // The frame's size is read only after the window is exposed, as the platform adds the frame when
  // it shows the window.
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QSize frame = window.frameGeometry().size();
  QCOMPARE(frame, window.size() + QSize(4, 4));
  // The expected centre goes through twips and back, so it carries the same rounding as
  // CentredEdgeTwips.
  const QPoint centred(
      TwipsPoint(CentredEdgeTwips(PixelsToTwips(800), PixelsToTwips(frame.width())),
                 CentredEdgeTwips(PixelsToTwips(800), PixelsToTwips(frame.height()))));
  if (position.isNull()) position = centred;
  if (position.y() == -1) position.setY(800 - frame.height());
  // For a top-level widget pos() is the corner of the frame, not of the client area, which matches
  // how the expected point was computed.
  QCOMPARE(window.pos(), position);

  SettingsRecord record;
  placement->FillPosition(record, {});
  // Positions are written as decimal twips: a window at (100, 50) gives "1500" and "750", the very
  // texts the stored row began with.
  QCOMPARE(record.xpos, std::to_string(PixelsToTwips(position.x())));
  QCOMPARE(record.ypos, std::to_string(PixelsToTwips(position.y())));

  // Placed once: a window the player moved stays where it is through paints and a new showing.
  window.move(300, 200);
  window.repaint();
  window.hide();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Pending events are delivered before the comparison, so a late move would still be noticed.
  QCoreApplication::processEvents();
  QCOMPARE(window.pos(), QPoint(300, 200));
}

}  // namespace
}  // namespace zunoria

// The widget test needs a QApplication, which this macro creates.
QTEST_MAIN(zunoria::WindowPlacementTest)
#include "window_placement_test.moc"
