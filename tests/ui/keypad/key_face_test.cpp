#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include "tests/ui/parts_tests.h"
#include "ui/keypad/key_face.h"

namespace {

using zunoria::DrawKeyFace;
using zunoria::kKeyCount;

const QRgb kFace = qRgb(212, 208, 200);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kDarkGrey = qRgb(64, 64, 64);
const QRgb kGrey = qRgb(128, 128, 128);

QImage Face(int key, bool pressed, qreal ratio) {
  return DrawKeyFace(key, pressed, ratio).toImage().convertToFormat(QImage::Format_RGB32);
}

// The frames as the keypad's design describes them, pixel by pixel on the 17 x 17 face; 0 for
// the face colour's area inside. The right column wins the top-right corner and the bottom row
// the bottom-left one.
QRgb ExpectedFrame(int x, int y, bool pressed) {
  constexpr int last = 16;
  if (pressed) {
    if (x == 0 || y == 0 || x == last || y == last) return kBlack;
    if (x == 1 || y == 1 || x == last - 1 || y == last - 1) return kGrey;
    return 0;
  }
  if (x == last) return kBlack;
  if (y == last) return kDarkGrey;
  if (x == 0 || y == 0) return kWhite;
  if (x == last - 1 || y == last - 1) return kGrey;
  return 0;
}

// Pixels in the face colour's area that show something else: the glyph.
int GlyphPixels(const QImage& face, int from, int to) {
  int count = 0;
  for (int y = from; y <= to; ++y) {
    for (int x = from; x <= to; ++x) count += face.pixel(x, y) != kFace;
  }
  return count;
}

// Row names for the keys in table order.
const char* const kKeyNames[kKeyCount] = {"7", "8", "9",    "/",     "4",   "5", "6",
                                          "*", "1", "2",    "3",     "-",   "0", "(",
                                          ")", "+", "left", "right", "Del", "="};

class KeyFaceTest : public QObject {
  Q_OBJECT

 private slots:
  void namesAndCharacters_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QChar>("character");
    QTest::addColumn<QString>("name");
    const QString typed = QStringLiteral("789/456*123-0()+");
    for (int key = 0; key < typed.size(); ++key) {
      QTest::addRow("%d %c", key, typed[key].toLatin1())
          << key << typed[key] << QString(typed[key]);
    }
    QTest::newRow("16 left") << 16 << QChar() << QStringLiteral("左");
    QTest::newRow("17 right") << 17 << QChar() << QStringLiteral("右");
    QTest::newRow("18 Del") << 18 << QChar() << QStringLiteral("削除");
    QTest::newRow("19 =") << 19 << QChar() << QStringLiteral("=");
    QTest::newRow("-1 out of range") << -1 << QChar() << QString();
    QTest::newRow("20 out of range") << 20 << QChar() << QString();
  }
  void namesAndCharacters() {
    QFETCH(int, key);
    QFETCH(QChar, character);
    QFETCH(QString, name);
    QCOMPARE(zunoria::KeyCharacter(key), character);
    QCOMPARE(zunoria::KeyAccessibleName(key), name);
  }

  void size_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("deviceSide");
    QTest::newRow("1x") << 1.0 << 17;
    QTest::newRow("2x") << 2.0 << 34;
    QTest::newRow("1.5x") << 1.5 << 26;
  }
  void size() {
    QFETCH(qreal, ratio);
    QFETCH(int, deviceSide);
    for (const bool pressed : {false, true}) {
      const QPixmap face = DrawKeyFace(0, pressed, ratio);
      QCOMPARE(face.size(), QSize(deviceSide, deviceSide));
      QCOMPARE(face.devicePixelRatio(), ratio);
    }
  }

  // Every pixel of both frames of every key, and the face colour in the corners inside.
  void framesAt1x_data() {
    QTest::addColumn<int>("key");
    for (int key = 0; key < kKeyCount; ++key) QTest::addRow("%s", kKeyNames[key]) << key;
  }
  void framesAt1x() {
    QFETCH(int, key);
    for (const bool pressed : {false, true}) {
      const QImage face = Face(key, pressed, 1);
      for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 17; ++x) {
          const QRgb expected = ExpectedFrame(x, y, pressed);
          if (expected != 0 && face.pixel(x, y) != expected) {
            QFAIL(qPrintable(QStringLiteral("%1 face: pixel %2,%3 is %4, expected %5")
                                 .arg(pressed ? "pressed" : "raised")
                                 .arg(x)
                                 .arg(y)
                                 .arg(face.pixel(x, y), 6, 16)
                                 .arg(expected, 6, 16)));
          }
        }
      }
      const int inner = pressed ? 2 : 1;
      for (const QPoint corner :
           {QPoint(inner, inner), QPoint(14, inner), QPoint(inner, 14), QPoint(14, 14)}) {
        QCOMPARE(face.pixel(corner), kFace);
      }
    }
  }

  // At 2x each frame line is two whole device pixels, not a blend.
  void framesAt2xAreTwoDevicePixels() {
    const QImage raised = Face(0, false, 2);
    const QImage pressed = Face(0, true, 2);
    for (const int along : {4, 17, 29}) {
      QCOMPARE(raised.pixel(along, 0), kWhite);
      QCOMPARE(raised.pixel(along, 1), kWhite);
      QCOMPARE(raised.pixel(0, along), kWhite);
      QCOMPARE(raised.pixel(1, along), kWhite);
      QCOMPARE(raised.pixel(33, along), kBlack);
      QCOMPARE(raised.pixel(32, along), kBlack);
      QCOMPARE(raised.pixel(along, 33), kDarkGrey);
      QCOMPARE(raised.pixel(along, 32), kDarkGrey);
      QCOMPARE(raised.pixel(along, 31), kGrey);
      QCOMPARE(raised.pixel(along, 30), kGrey);
      QCOMPARE(raised.pixel(2, along), kFace);
      for (const int edge : {0, 1, 32, 33}) {
        QCOMPARE(pressed.pixel(along, edge), kBlack);
        QCOMPARE(pressed.pixel(edge, along), kBlack);
      }
      for (const int edge : {2, 3, 30, 31}) {
        QCOMPARE(pressed.pixel(along, edge), kGrey);
        QCOMPARE(pressed.pixel(edge, along), kGrey);
      }
      QCOMPARE(pressed.pixel(4, along), kFace);
    }
  }

  // The pressed face shows the raised glyph exactly one logical pixel right and down, at 1x
  // and 2x alike; the glyph is there and reaches full black.
  void pressedGlyphIsShifted_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 2.0}) {
      for (int key = 0; key < kKeyCount; ++key) {
        QTest::addRow("%s %gx", kKeyNames[key], ratio) << key << ratio;
      }
    }
  }
  void pressedGlyphIsShifted() {
    QFETCH(int, key);
    QFETCH(qreal, ratio);
    const int unit = qRound(ratio);
    const QImage raised = Face(key, false, ratio);
    const QImage pressed = Face(key, true, ratio);
    // The raised face's area is logical 1..14; its glyph cell 1..13 moves to the pressed
    // face's whole area 2..14, and the raised face's last row and column stay empty.
    bool reachesBlack = false;
    for (int y = unit; y < 14 * unit; ++y) {
      for (int x = unit; x < 14 * unit; ++x) {
        if (pressed.pixel(x + unit, y + unit) != raised.pixel(x, y)) {
          QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 differs").arg(x).arg(y)));
        }
        reachesBlack = reachesBlack || raised.pixel(x, y) == kBlack;
      }
    }
    for (int edge = 14 * unit; edge < 15 * unit; ++edge) {
      for (int i = unit; i < 15 * unit; ++i) {
        QCOMPARE(raised.pixel(i, edge), kFace);
        QCOMPARE(raised.pixel(edge, i), kFace);
      }
    }
    QVERIFY(GlyphPixels(raised, unit, 14 * unit - 1) >= 8 * unit * unit);
    QVERIFY(reachesBlack);
  }

  void everyKeyHasItsOwnGlyph() {
    QSet<QByteArray> faces;
    for (int key = 0; key < kKeyCount; ++key) {
      const QImage face = Face(key, false, 1);
      faces.insert(QByteArray(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes()));
    }
    QCOMPARE(faces.size(), kKeyCount);
  }
};

}  // namespace

int RunKeyFaceTests(int argc, char** argv) {
  KeyFaceTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "key_face_test.moc"
