#include "ui/look/map_palette.h"

#include <QPalette>

#include "ui/look/text_colour.h"

namespace zunoria {

// Each tile's text keeps 4.5:1 against its fill and each border 3:1 against the window; a solved
// tile's fill and a complete one's keep 3:1 between them, and both against the window, so the
// progress reads at a glance. The tile never dealt is told from the one dealt by its dashed
// border as well as by its fill, and a dealt tile's fill stands 3:1 from a solved one's.
MapPalette LightMapPalette() {
  return {QColor(0xFF, 0xFF, 0xFF),
          {{{QColor(0xFF, 0xFF, 0xFF), QColor(0x76, 0x76, 0x76), QColor(0x50, 0x50, 0x50)},
            {QColor(0xDD, 0xE3, 0xEA), QColor(0x5B, 0x6B, 0x7C), QColor(0x1A, 0x1A, 0x1A)},
            {QColor(0x1E, 0x7B, 0x3C), QColor(0x1E, 0x7B, 0x3C), QColor(0xFF, 0xFF, 0xFF)},
            {QColor(0xFF, 0xC9, 0x40), QColor(0x8A, 0x5A, 0x00), QColor(0x00, 0x00, 0x00)}}}};
}

MapPalette DarkMapPalette() {
  return {QColor(0x1E, 0x1E, 0x1E),
          {{{QColor(0x1E, 0x1E, 0x1E), QColor(0x8C, 0x8C, 0x8C), QColor(0xC8, 0xC8, 0xC8)},
            {QColor(0x37, 0x41, 0x4D), QColor(0x9A, 0xA9, 0xBA), QColor(0xFF, 0xFF, 0xFF)},
            {QColor(0x41, 0x9D, 0x5C), QColor(0x41, 0x9D, 0x5C), QColor(0x00, 0x00, 0x00)},
            {QColor(0xFF, 0xF6, 0xC2), QColor(0xFF, 0xF6, 0xC2), QColor(0x00, 0x00, 0x00)}}}};
}

MapPalette MapPaletteFor(const QPalette& palette) {
  return IsDarkPalette(palette.color(QPalette::Window), palette.color(QPalette::WindowText))
             ? DarkMapPalette()
             : LightMapPalette();
}

}  // namespace zunoria
