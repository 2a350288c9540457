/*
 * Renders the SVG icon from the application's resources into pixmaps of a given size, and gathers
 * such pixmaps in one icon that is built on the first request and copied out to later callers.
 */
#include "ui/app_icon.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

namespace zunoria {

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64};
constexpr qreal kIconRatios[] = {1.0, 2.0};

// Pixmaps must not outlive the application object, so the cache goes with it.
QIcon* cachedIcon = nullptr;

void DropCachedIcon() {
  delete cachedIcon;
  cachedIcon = nullptr;
}

}  // namespace

QPixmap AppIconPixmap(int logicalSize, qreal devicePixelRatio) {
  // Size 16 at ratio 2.0 gives a 32-pixel image. The floor of one pixel avoids a null image, on
  // which QPainter cannot draw.
  const int side = qMax(1, qRound(logicalSize * devicePixelRatio));
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(QStringLiteral(":/zunoria/icon.svg"));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, side, side));
  painter.end();
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

QIcon AppIcon() {
  if (cachedIcon == nullptr) {
    cachedIcon = new QIcon;
    for (const qreal ratio : kIconRatios) {
      for (const int size : kIconSizes) cachedIcon->addPixmap(AppIconPixmap(size, ratio));
    }
    // Registered only when a new icon is built.
    qAddPostRoutine(DropCachedIcon);
  }
  return *cachedIcon;
}

}  // namespace zunoria
