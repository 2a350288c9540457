/*
 * Lays tiles out in equal cells, filled row by row. The size hints and resizeEvent share TileSize
 * and Columns, so the height asked for matches the rows placed.
 */
#include "ui/records/tile_grid.h"

#include <algorithm>

#include "ui/records/question_tile.h"

namespace zunoria {
namespace {

constexpr int kGap = 4;
// As wide as a row of the largest level when there is room.
constexpr int kPreferredColumns = 9;

}  // namespace

TileGrid::TileGrid(QWidget* parent) : QWidget(parent) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void TileGrid::Add(QuestionTile* tile) {
  tile->setParent(this);
  tiles_.push_back(tile);
  updateGeometry();
}

// Widest and tallest hints combined, perhaps from different tiles; 1 by 1 when there are none.
QSize TileGrid::TileSize() const {
  QSize size(1, 1);
  for (const QuestionTile* tile : tiles_) size = size.expandedTo(tile->sizeHint());
  return size;
}

int TileGrid::Columns(int width) const {
  // The last tile in a row needs no gap after it, hence the added kGap: with tiles 40 wide, a
  // width of 172 holds (172 + 4) / 44 = 4. At least one, as callers divide by it.
  return std::max(1, (width + kGap) / (TileSize().width() + kGap));
}

int TileGrid::heightForWidth(int width) const {
  if (tiles_.empty()) return 0;
  const int columns = Columns(width);
  // Rounded up: 10 tiles in 4 columns take (10 + 3) / 4 = 3 rows.
  const int rows = (static_cast<int>(tiles_.size()) + columns - 1) / columns;
  return rows * (TileSize().height() + kGap) - kGap;
}

QSize TileGrid::sizeHint() const {
  const int columns = std::min<int>(kPreferredColumns, std::max<std::size_t>(tiles_.size(), 1));
  const int width = columns * (TileSize().width() + kGap) - kGap;
  return {width, heightForWidth(width)};
}

QSize TileGrid::minimumSizeHint() const {
  return {TileSize().width(), heightForWidth(TileSize().width())};
}

void TileGrid::resizeEvent(QResizeEvent*) {
  const QSize tile = TileSize();
  const int columns = Columns(width());
  for (std::size_t k = 0; k < tiles_.size(); ++k) {
    const int row = static_cast<int>(k) / columns;
    const int column = static_cast<int>(k) % columns;
    tiles_[k]->setGeometry(column * (tile.width() + kGap), row * (tile.height() + kGap),
                           tile.width(), tile.height());
  }
}

}  // namespace zunoria
