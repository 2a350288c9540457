// Draws the icon's SVG source at the build, once for each side the game shows it at, so that
// the game itself parses no SVG and maps no SVG renderer to start. Each file holds the side×side
// pixels as premultiplied RGBA bytes, row after row, which the game uses in place.
// Usage: zunoria_icon_renderer SOURCE.svg OUTPUT_DIR SIDE...   (writes OUTPUT_DIR/SIDE.rgba)
#include <cstdio>
#include <cstdlib>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SOURCE.svg OUTPUT_DIR SIDE...\n", argv[0]);
    return 2;
  }
  // Drawing needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QSvgRenderer source(QString::fromLocal8Bit(argv[1]));
  if (!source.isValid()) {
    std::fprintf(stderr, "%s: not a valid SVG\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int side = std::atoi(argv[i]);
    if (side < 1 || side > 1024) {
      std::fprintf(stderr, "%s: not a side\n", argv[i]);
      return 2;
    }
    QImage image(side, side, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    source.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    QFile out(QStringLiteral("%1/%2.rgba").arg(QString::fromLocal8Bit(argv[2])).arg(side));
    const qsizetype bytes = static_cast<qsizetype>(side) * side * 4;
    // Row after row without padding: a row of RGBA8888 is always whole 32-bit words.
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(out.fileName()), qPrintable(out.errorString()));
      return 1;
    }
  }
  return 0;
}
