#include "ui/look/scaled_style.h"

#include <QtMath>

namespace zunoria {

ScaledStyle::ScaledStyle(QStyle* base, double factor) : QProxyStyle(base), factor_(factor) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
  // Zero and the negative "as the style likes" stay what they are.
  return pixels > 0 ? qRound(pixels * factor_) : pixels;
}

}  // namespace zunoria
