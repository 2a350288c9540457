// One question of 問題一覧 as a button: its digits and its state drawn on a tile, and the same
// told to a screen reader in its name.
#pragma once

#include <QAbstractButton>
#include <QString>

#include "ui/look/map_palette.h"

namespace zunoria {

struct TileFacts {
  QString digits;  // "1234"
  QString level;   // "★1" .. "★5", or "答えなし"
  TileState state = TileState::Unseen;
  int found = 0;    // essentially different answers found
  int answers = 0;  // the question's, from the solver
};

class QuestionTile : public QAbstractButton {
  Q_OBJECT

 public:
  QuestionTile(const TileFacts& facts, const MapPalette& palette, QWidget* parent = nullptr);

  const TileFacts& Facts() const { return facts_; }
  // The name a screen reader hears: 「1 2 3 4、★1、解いた、見つけた解答 3/5」.
  static QString SpokenName(const TileFacts& facts);
  static QString StateName(TileState state);
  // What the tile shows below its digits: k/N while some but not all answers are found, a
  // mark once all are, else nothing.
  static QString Mark(const TileFacts& facts);

  QSize sizeHint() const override;

 signals:
  // An arrow key, Home or End on the tile: the window moves the focus.
  void moveRequested(int key);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TileFacts facts_;
  MapPalette palette_;
};

// A small tile of a state for the legend, drawn as the tiles are.
void PaintTile(QPainter& painter, const QRectF& box, const TileColours& colours, bool dashed,
               bool focused, const QString& digits, const QString& mark, const QFont& font);

}  // namespace zunoria
