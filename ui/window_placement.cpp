#include "ui/window_placement.h"

#include <cmath>

#include "game/numbers.h"
#include "ui/twips.h"

namespace zunoria {
namespace {

// X11 keeps window coordinates in 16 bits; beyond that a position means nothing.
constexpr double kLargestCoordinatePixels = 32767;

std::optional<int> CoordinatePixels(std::string_view text) {
  const double twips = LeadingNumber(text);
  if (!std::isfinite(twips) || std::fabs(twips / kTwipsPerPixel) > kLargestCoordinatePixels) {
    return std::nullopt;
  }
  return TwipsToPixels(static_cast<int>(std::lround(twips)));
}

}  // namespace

int CentredEdgeTwips(double screenTwips, double outerTwips) {
  // nearbyint rounds halves to even in the default rounding mode.
  const auto difference = static_cast<long long>(std::nearbyint(screenTwips - outerTwips));
  return static_cast<int>(difference / 2);  // integer division drops the fraction
}

std::optional<QPoint> StoredPosition(std::string_view xposText, std::string_view yposText) {
  const std::optional<int> x = CoordinatePixels(xposText);
  const std::optional<int> y = CoordinatePixels(yposText);
  if (!x || !y) return std::nullopt;
  return QPoint(*x, *y);
}

bool TitleBarOnScreen(const QRect& titleBar, const QList<QRect>& screens) {
  for (const QRect& screen : screens) {
    if (screen.intersects(titleBar)) return true;
  }
  return false;
}

std::optional<QPoint> PositionToStore(bool platformKnowsPosition, bool positionStored,
                                      const QPoint& actual, const QPoint& centred) {
  if (platformKnowsPosition) return actual;
  if (positionStored) return std::nullopt;
  return centred;
}

}  // namespace zunoria
