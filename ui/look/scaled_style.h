// The desktop's style with every measure it gives in pixels (margins, spacing, frames, icons,
// indicators, scroll bars) grown by the display size's factor, as a desktop scale factor grows
// them; what it draws from text follows the application's face, which grows with it.
#pragma once

#include <QProxyStyle>

namespace zunoria {

class ScaledStyle : public QProxyStyle {
 public:
  // Takes base; factor above 1.
  ScaledStyle(QStyle* base, double factor);

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

  double Factor() const { return factor_; }

 private:
  const double factor_;
};

}  // namespace zunoria
