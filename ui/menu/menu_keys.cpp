#include "ui/menu/menu_keys.h"

#include <utility>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QToolTip>
#include <QWidget>

namespace zunoria {
namespace {

QShortcut* WindowKey(QWidget* window, const QKeySequence& key) {
  // A window shortcut reaches every control of the window, the text boxes too, and none of the
  // game's other windows, nor this one while a popup or the modal about box is open.
  auto* shortcut = new QShortcut(key, window);
  shortcut->setContext(Qt::WindowShortcut);
  return shortcut;
}

QPoint MenuPoint(const QWidget& control) {
  return control.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

}  // namespace

QString MenuHint() {
  return QCoreApplication::translate("MenuKeys", "右クリックかF10キーでメニューが開きます");
}

QPoint KeyboardMenuPosition(const QWidget& window) {
  const QWidget* focus = window.focusWidget();
  if (!focus || !focus->isVisible()) return window.mapToGlobal(window.rect().center());
  return focus->mapToGlobal(MenuPoint(*focus));
}

MenuKeys::MenuKeys(QWidget* window, const QList<QWidget*>& hintedControls,
                   std::function<void(const QPoint& globalPos)> openGameMenu)
    : QObject(window), window_(window), openGameMenu_(std::move(openGameMenu)) {
  connect(WindowKey(window, QKeySequence(Qt::Key_F10)), &QShortcut::activated, this,
          &MenuKeys::OpenGameMenu);
  for (const QKeySequence& key :
       {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    connect(WindowKey(window, key), &QShortcut::activated, this,
            &MenuKeys::OpenFocusedControlsMenu);
  }
  for (QWidget* control : hintedControls) control->setToolTip(MenuHint());
  window->installEventFilter(this);
}

void MenuKeys::OpenGameMenu() { openGameMenu_(KeyboardMenuPosition(*window_)); }

void MenuKeys::OpenFocusedControlsMenu() {
  // The text boxes are the window's only controls with a menu of their own. The X11 platform
  // already sends them the Menu key as a context-menu request, whose menu is open by the time
  // the key itself arrives, so this shortcut no longer matches then; elsewhere it asks here.
  auto* box = qobject_cast<QLineEdit*>(window_->focusWidget());
  if (!box) {
    OpenGameMenu();
    return;
  }
  const QPoint at = MenuPoint(*box);
  QContextMenuEvent request(QContextMenuEvent::Keyboard, at, box->mapToGlobal(at));
  QCoreApplication::sendEvent(box, &request);
}

bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
  // A control without a tooltip of its own passes the tooltip request on to the window; only
  // the bare background answers it with the hint.
  if (watched == window_ && event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (window_->childAt(help->pos())) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), MenuHint(), window_);
    }
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zunoria
