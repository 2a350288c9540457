// Tiles in rows as wide as the window: as many to a row as fit, the rest below.
#pragma once

#include <vector>

#include <QWidget>

namespace zunoria {

class QuestionTile;

class TileGrid : public QWidget {
  Q_OBJECT

 public:
  explicit TileGrid(QWidget* parent = nullptr);

  void Add(QuestionTile* tile);
  const std::vector<QuestionTile*>& Tiles() const { return tiles_; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSize TileSize() const;
  int Columns(int width) const;

  std::vector<QuestionTile*> tiles_;
};

}  // namespace zunoria
