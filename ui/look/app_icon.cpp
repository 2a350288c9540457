#include "ui/look/app_icon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QtGlobal>

namespace zunoria {

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64};

// Parsed once, on the first render; pixmaps and the renderer must not outlive the application
// object, so both go with it.
QSvgRenderer* renderer = nullptr;
QIcon* cachedIcon = nullptr;

void DropCachedIcon() {
  delete cachedIcon;
  cachedIcon = nullptr;
  delete renderer;
  renderer = nullptr;
}

void DropWithApplication() {
  static bool registered = false;
  if (!registered) {
    qAddPostRoutine(DropCachedIcon);
    registered = true;
  }
}

QSvgRenderer& Source() {
  if (renderer == nullptr) {
    renderer = new QSvgRenderer(QStringLiteral(":/zunoria/icon.svg"));
    DropWithApplication();
  }
  return *renderer;
}

QPixmap Render(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  Source().render(&painter, QRectF(0, 0, side, side));
  painter.end();
  return QPixmap::fromImage(image);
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
    DropWithApplication();
  }
  return *cachedIcon;
}

}  // namespace zunoria
