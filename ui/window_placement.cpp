#include "ui/window_placement.h"

#include <algorithm>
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

std::optional<QPoint> OnScreenPosition(const QRect& frame, const QList<QRect>& screens) {
  const QRect* home = nullptr;
  long long largest = 0;
  for (const QRect& screen : screens) {
    const QRect shared = screen.intersected(frame);
    const long long area = static_cast<long long>(shared.width()) * shared.height();
    if (area > largest) {
      largest = area;
      home = &screen;
    }
  }
  if (!home) return std::nullopt;
  // Within the screen where it fits, else at the screen's left (top) edge.
  const auto edge = [](int start, int extent, int screenStart, int screenExtent) {
    const int last = screenStart + screenExtent - extent;
    return last < screenStart ? screenStart : std::clamp(start, screenStart, last);
  };
  return QPoint(edge(frame.left(), frame.width(), home->left(), home->width()),
                edge(frame.top(), frame.height(), home->top(), home->height()));
}

std::optional<QPoint> PositionToStore(bool platformKnowsPosition, bool positionStored,
                                      const QPoint& actual, const QPoint& centred) {
  if (platformKnowsPosition) return actual;
  if (positionStored) return std::nullopt;
  return centred;
}

}  // namespace zunoria
