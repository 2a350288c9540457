#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTest>

#include "tests/ui/parts_tests.h"
#include "ui/look/app_icon.h"

namespace {

using zunoria::AppIcon;
using zunoria::AppIconPixmap;

int CountColour(const QImage& image, const QRect& area, QRgb colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == colour;
  }
  return count;
}

class AppIconTest : public QObject {
  Q_OBJECT

 private slots:
  // Every size the desktop asks for is an exact render of the source, never a rescaled one.
  void iconHoldsExactRenders_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    for (const int size : {16, 32, 48, 64}) {
      for (const qreal ratio : {1.0, 2.0}) {
        QTest::addRow("%d@%gx", size, ratio) << size << ratio;
      }
    }
  }
  void iconHoldsExactRenders() {
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    const QPixmap fromIcon = AppIcon().pixmap(QSize(size, size), ratio);
    QCOMPARE(fromIcon.devicePixelRatio(), ratio);
    QCOMPARE(fromIcon.deviceIndependentSize(), QSizeF(size, size));
    QCOMPARE(fromIcon.toImage().convertToFormat(QImage::Format_ARGB32),
             AppIconPixmap(size, ratio).toImage().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(AppIcon().cacheKey(), AppIcon().cacheKey());
  }

  // The sides drawn at the build are the source as the SVG renderer draws it at that side, not a
  // stale drawing nor one scaled from another side; any other side is drawn from the source too.
  void sidesAreTheSourceDrawn_data() {
    QTest::addColumn<int>("side");
    for (const int side : {16, 24, 32, 48, 64, 96, 128, 20, 40, 72}) {
      QTest::addRow("%d", side) << side;
    }
  }
  void sidesAreTheSourceDrawn() {
    QFETCH(int, side);
    QSvgRenderer source(QStringLiteral(":/zunoria/icon.svg"));
    QVERIFY(source.isValid());
    QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    source.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    QCOMPARE(AppIconPixmap(side, 1).toImage().convertToFormat(QImage::Format_ARGB32),
             drawn.convertToFormat(QImage::Format_ARGB32));
  }

  void pixmapCarriesRatio() {
    const QPixmap pixmap = AppIconPixmap(24, 1.5);
    QCOMPARE(pixmap.size(), QSize(36, 36));
    QCOMPARE(pixmap.devicePixelRatio(), 1.5);
  }

  // A grey "10" in the middle with blue "/", red "*", green "-" and cyan "+" in the corners.
  void pictureHasItsPartsInPlace() {
    const QImage image = AppIconPixmap(32, 1).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(CountColour(image, QRect(6, 8, 18, 16), qRgb(0x80, 0x80, 0x80)) > 100);
    QVERIFY(CountColour(image, QRect(0, 0, 10, 10), qRgb(0x20, 0x60, 0xff)) > 8);
    QVERIFY(CountColour(image, QRect(22, 0, 10, 10), qRgb(0xe0, 0x00, 0x00)) > 8);
    QVERIFY(CountColour(image, QRect(0, 24, 10, 8), qRgb(0x00, 0xa0, 0x00)) >= 20);
    QVERIFY(CountColour(image, QRect(22, 22, 10, 10), qRgb(0x00, 0xa0, 0xb0)) >= 36);
    QCOMPARE(qAlpha(image.pixel(31, 16)), 0);
  }

  // The strokes of the "10" fall on whole pixels at 16 and 32, so the digits are solid grey and
  // the counter of the "0" stays open even at the smallest size.
  void digitsAreSharp_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QPoint>("stem");
    QTest::addColumn<QPoint>("counter");
    QTest::addColumn<QPoint>("ringSide");
    QTest::newRow("16") << 16 << QPoint(4, 8) << QPoint(9, 7) << QPoint(8, 7);
    QTest::newRow("32") << 32 << QPoint(9, 16) << QPoint(19, 15) << QPoint(17, 15);
  }
  void digitsAreSharp() {
    QFETCH(int, size);
    QFETCH(QPoint, stem);
    QFETCH(QPoint, counter);
    QFETCH(QPoint, ringSide);
    const QImage image = AppIconPixmap(size, 1).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.pixel(stem), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(image.pixel(ringSide), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(qAlpha(image.pixel(counter)), 0);
  }
};

}  // namespace

int RunAppIconTests(int argc, char** argv) {
  AppIconTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "app_icon_test.moc"
