// Layout is given in twips, 1/1440 inch; at 96 dpi and the game's own 100 % size fifteen make one
// logical pixel, and Qt's device pixel ratio takes it from there on denser screens. The player's
// display size changes only how many pixels a twip makes, never the layout.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "info/game_facts.h"

namespace zunoria {

inline constexpr int kTwipsPerPixel = facts::kTwipsPerPixel;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

inline QRect TwipsRect(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}
inline QSize TwipsSize(int width, int height) {
  return {TwipsToPixels(width), TwipsToPixels(height)};
}
// The main window's client area.
inline QSize WindowSize() { return TwipsSize(facts::kWindowWidthTwips, facts::kWindowHeightTwips); }
inline QPoint TwipsPoint(int left, int top) { return {TwipsToPixels(left), TwipsToPixels(top)}; }

// Logical pixels per twip at a display size in percent: 100 is fifteen twips to the pixel. Each
// edge and extent is cut to whole pixels on its own, as at 100 %, so keys one pitch apart stay
// one pitch apart in pixels.
class TwipScale {
 public:
  constexpr TwipScale() = default;
  constexpr explicit TwipScale(int percent) : percent_(percent > 0 ? percent : 100) {}

  constexpr int Percent() const { return percent_; }
  constexpr double Factor() const { return percent_ / 100.0; }

  constexpr int Pixels(int twips) const {
    return static_cast<int>(static_cast<long long>(twips) * percent_ / (kTwipsPerPixel * 100LL));
  }
  QPoint Point(const QPoint& twips) const { return {Pixels(twips.x()), Pixels(twips.y())}; }
  QSize Size(const QSize& twips) const { return {Pixels(twips.width()), Pixels(twips.height())}; }
  QRect Rect(const QRect& twips) const { return {Point(twips.topLeft()), Size(twips.size())}; }
  // The main window's client area.
  QSize WindowSize() const { return Size({facts::kWindowWidthTwips, facts::kWindowHeightTwips}); }

  constexpr bool operator==(const TwipScale&) const = default;

 private:
  int percent_ = 100;
};

}  // namespace zunoria
