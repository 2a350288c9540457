// The game's menu without a mouse: the keys that open it at the focused control, and the tooltip
// that tells the player the menu exists.
#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPoint>

class QEvent;
class QWidget;

namespace zunoria {

// The hint shown over the window's background and the countdown label.
QString MenuHint();

// Where a menu opened from the keyboard appears for the window's focused control: at its text
// cursor, as Qt puts a text box's own menu (a control without one gives its centre), or at the
// window's centre when nothing has the focus.
QPoint KeyboardMenuPosition(const QWidget& window);

// F10 anywhere in the window opens the game's menu, as it opens an application's main menu on
// the desktop. The Menu key and Shift+F10 open a text box's own edit menu while one has the
// focus, and the game's menu everywhere else. The hint shows over the window's background and
// over each of hintedControls, which hold the hint as their own tooltip.
class MenuKeys : public QObject {
 public:
  MenuKeys(QWidget* window, const QList<QWidget*>& hintedControls,
           std::function<void(const QPoint& globalPos)> openGameMenu);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenGameMenu();
  void OpenFocusedControlsMenu();

  QWidget* window_;
  std::function<void(const QPoint&)> openGameMenu_;
};

}  // namespace zunoria
