// 出題: what normal play deals, すべて or one level, and whether the question without an answer
// may come.
#pragma once

#include <array>

#include <QMenu>

#include "game/level_deal.h"

class QAction;
class QActionGroup;

namespace zunoria {

class DealMenu : public QMenu {
  Q_OBJECT

 public:
  DealMenu(const QString& title, QWidget* parent);

  // すべて, then ★1 to ★5: one of them checked at a time.
  QAction* Level(int level) const { return levels_.at(static_cast<std::size_t>(level)); }
  QAction* const LeaveOutNoAnswer;  // 答えのない問題を出さない

  DealChoice Choice() const;
  // Checks the items for choice, without choiceChanged.
  void Show(const DealChoice& choice);

 signals:
  // The player changed an item.
  void choiceChanged(const DealChoice& choice);

 private:
  std::array<QAction*, kHardestLevel + 1> levels_{};
  QActionGroup* const group_;
};

}  // namespace zunoria
