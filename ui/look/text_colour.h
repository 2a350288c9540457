// The colours the game gives its own texts, readable on the desktop's palette, light or dark.
#pragma once

#include <cstdint>

#include <QColor>

namespace zunoria {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
// The time attack's countdown: blue before the timed minute, black through it, red at its end;
// black is also the keys' glyphs.
inline constexpr Rgb kLeadInColour{0, 0, 255};
inline constexpr Rgb kCountdownColour{0, 0, 0};
inline constexpr Rgb kHurryColour{255, 0, 0};

// The least contrast the game's coloured texts keep against the window (WCAG 2, level AA).
inline constexpr double kLeastTextContrast = 4.5;

// WCAG 2 relative luminance, 0 for black to 1 for white.
double RelativeLuminance(const QColor& colour);

// WCAG 2 contrast ratio of two colours, 1 to 21, the same either way round.
double ContrastRatio(const QColor& a, const QColor& b);

// A dark palette draws light text on a darker window.
bool IsDarkPalette(const QColor& window, const QColor& windowText);

// The colour to draw a text the game colours meant, standing on window beside the palette's own
// windowText. On a light palette that is meant itself. On a dark one black means the neutral
// colour and becomes windowText; that, blue and red keep their tint and are lightened (on a
// window too light for any light text, darkened) by the least amount that reaches the least
// contrast.
QColor TextColourOn(Rgb meant, const QColor& window, const QColor& windowText);

}  // namespace zunoria
