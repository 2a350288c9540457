// 表示の大きさ: one checked item for the size the main window is drawn at, 100 %, 150 % or
// 200 %; a size the screen cannot hold is greyed and says so.
#pragma once

#include <QMenu>

class QAction;
class QActionGroup;

namespace zunoria {

class SizeMenu : public QMenu {
  Q_OBJECT

 public:
  SizeMenu(const QString& title, QWidget* parent);

  // The item of a size of kDisplaySizes; null for any other.
  QAction* Size(int percent) const;

  // Checks the item of shown, without sizeChosen, and greys the sizes above largest.
  void Show(int shown, int largest);

 signals:
  // The player chose a size.
  void sizeChosen(int percent);

 private:
  QActionGroup* const group_;
};

}  // namespace zunoria
