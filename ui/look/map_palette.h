// The colours of 問題一覧: the window behind the tiles and each state's tile, one set for a light
// desktop and one for a dark one.
#pragma once

#include <array>

#include <QColor>

class QPalette;

namespace zunoria {

// How far the player has come with a question.
enum class TileState { Unseen, Dealt, Solved, Complete };
inline constexpr std::size_t kTileStates = 4;

struct TileColours {
  QColor fill;
  QColor border;  // stands out from the window, so every tile's shape shows
  QColor text;
};

struct MapPalette {
  QColor window;
  std::array<TileColours, kTileStates> tiles;  // by TileState
  const TileColours& Of(TileState state) const { return tiles[static_cast<std::size_t>(state)]; }
};

MapPalette LightMapPalette();
MapPalette DarkMapPalette();
// The one that suits the desktop's palette.
MapPalette MapPaletteFor(const QPalette& palette);

}  // namespace zunoria
