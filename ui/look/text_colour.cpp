/*
 * Picks a text colour that stays readable on a dark palette. TextColourOn returns the meant colour
 * untouched on a light one; otherwise it mixes it stepwise towards white or black, testing each
 * mix with ContrastRatio, which compares relative luminances.
 */
#include "ui/look/text_colour.h"

#include <algorithm>
#include <cmath>

namespace zunoria {
namespace {

double LinearComponent(int component) {
  const double c = component / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Division truncates towards from, yet step 255 gives exactly to: 200 to 0 at step 100 is 200 - 78
// = 122.
int Mixed(int from, int to, int step) { return from + (to - from) * step / 255; }

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * LinearComponent(rgb.red()) + 0.7152 * LinearComponent(rgb.green()) +
         0.0722 * LinearComponent(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkPalette(const QColor& window, const QColor& windowText) {
  // Equal luminances count as light.
  return RelativeLuminance(window) < RelativeLuminance(windowText);
}

QColor TextColourOn(Rgb meant, const QColor& window, const QColor& windowText) {
  const QColor exact(meant.r, meant.g, meant.b);
  if (!IsDarkPalette(window, windowText)) return exact;
  const QColor base = exact == QColor(Qt::black) ? windowText.toRgb() : exact;
  // Light text reads on every window darker than about mid grey; white is its lightest form.
  const QColor towards = ContrastRatio(Qt::white, window) >= kLeastTextContrast ? QColor(Qt::white)
                                                                                : QColor(Qt::black);
  // Step 0 tries base itself, so a colour that already reads stays unchanged.
  for (int step = 0; step <= 255; ++step) {
    const QColor mixed(Mixed(base.red(), towards.red(), step),
                       Mixed(base.green(), towards.green(), step),
                       Mixed(base.blue(), towards.blue(), step));
    if (ContrastRatio(mixed, window) >= kLeastTextContrast) return mixed;
  }
  // White falls short only above luminance 1.05 / 4.5 - 0.05, about 0.183, where black reaches at
  // least 0.233 / 0.05, about 4.67, so step 255 has already passed.
  return towards;
}

}  // namespace zunoria
