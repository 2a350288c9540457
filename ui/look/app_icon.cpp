#include "ui/look/app_icon.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QtGlobal>

namespace zunoria {

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64};
// The sides drawn at build time: the sizes above at one and two device pixels a pixel, 16 at one
// and a half, and the about box's at 100, 150 and 200 %.
constexpr int kRenderedSides[] = {16, 24, 32, 48, 64, 96, 128};

// Dropped with the application object, which pixmaps must not outlive.
QIcon* cachedIcon = nullptr;

void DropCachedIcon() {
  delete cachedIcon;
  cachedIcon = nullptr;
}

// A side drawn at the build (kRenderedSides), as the game's own pixmap; null when none is.
QPixmap Rendered(int side) {
  const QResource render(QStringLiteral(":/zunoria/icon/%1.rgba").arg(side));
  if (!render.isValid() || render.compressionAlgorithm() != QResource::NoCompression ||
      render.size() != static_cast<qint64>(side) * side * 4) {
    return {};
  }
  // Copied: the resource's bytes need not sit where a row of pixels may start.
  QImage image(side, side, QImage::Format_RGBA8888_Premultiplied);
  std::memcpy(image.bits(), render.data(), static_cast<std::size_t>(render.size()));
  return QPixmap::fromImage(std::move(image));
}

QPixmap Render(int side) {
  if (std::find(std::begin(kRenderedSides), std::end(kRenderedSides), side) !=
      std::end(kRenderedSides)) {
    QPixmap render = Rendered(side);
    if (!render.isNull()) return render;
  }
  // Any other side from the source, through Qt's SVG image plugin, loaded only now.
  QImageReader source(QStringLiteral(":/zunoria/icon.svg"), "svg");
  source.setScaledSize(QSize(side, side));
  QImage image = source.read();
  if (!image.isNull()) return QPixmap::fromImage(image);
  // Without that plugin, the nearest larger render, scaled down smoothly.
  const int* larger = std::lower_bound(std::begin(kRenderedSides), std::end(kRenderedSides), side);
  const int from =
      larger == std::end(kRenderedSides) ? *std::prev(std::end(kRenderedSides)) : *larger;
  return Rendered(from).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Renders each size when it is first asked for and keeps it: the window system asks for the
// sizes of one pixel density at start-up, and no size is drawn that nobody shows.
class RenderedOnDemand : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    const int side = qMax(1, qMin(size.width(), size.height()));
    QPixmap& normal = renders_[side];
    if (normal.isNull()) normal = Render(side);
    if (mode == QIcon::Normal || mode == QIcon::Active) return normal;
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, normal, &option);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = qMin(size.width(), size.height());
    return {side, side};
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int side : kIconSizes) sizes.append(QSize(side, side));
    return sizes;
  }

  QIconEngine* clone() const override { return new RenderedOnDemand(*this); }

 private:
  QHash<int, QPixmap> renders_;  // by side in device pixels
};

}  // namespace

QPixmap AppIconPixmap(int logicalSize, qreal devicePixelRatio) {
  QPixmap pixmap = Render(qMax(1, qRound(logicalSize * devicePixelRatio)));
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

QIcon AppIcon() {
  if (cachedIcon == nullptr) {
    cachedIcon = new QIcon(new RenderedOnDemand);
    qAddPostRoutine(DropCachedIcon);
  }
  return *cachedIcon;
}

}  // namespace zunoria
