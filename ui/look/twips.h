// Layout is given in twips, 1/1440 inch; at 96 dpi fifteen make one logical pixel, and Qt's
// device pixel ratio takes it from there on denser screens.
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

}  // namespace zunoria
