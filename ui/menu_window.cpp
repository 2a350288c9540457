#include "ui/menu_window.h"

#include <QAction>
#include <QMenu>
#include <QWindow>

#include "info/game_facts.h"
#include "ui/about_box.h"
#include "ui/fonts.h"
#include "ui/utf8_text.h"

namespace zunoria {
namespace {

QAction* Named(QAction* action, const char* name) {
  action->setObjectName(QLatin1StringView(name));
  return action;
}

QMenu* NamedMenu(QMenu* menu, const char* name) {
  menu->setObjectName(QLatin1StringView(name));
  return menu;
}

// An item of menu, not yet in it: the items go in in the game's menu order once all are made.
QAction* Item(QMenu* menu, const char* name) {
  return Named(new QAction(Utf8Text(facts::Caption(name)), menu), name);
}

QMenu* Submenu(QMenu* parent, const char* name) {
  QMenu* submenu = NamedMenu(new QMenu(Utf8Text(facts::Caption(name)), parent), name);
  Named(submenu->menuAction(), name);
  return submenu;
}

QAction* Separator(QMenu* menu, const char* name) {
  QAction* separator = Named(new QAction(menu), name);
  separator->setSeparator(true);
  return separator;
}

}  // namespace

MenuWindow::MenuWindow(QWidget* owner)
    : mpop(NamedMenu(new QMenu(this), "mpop")),
      mTimeA(Item(mpop, "mTimeA")),
      tac(Submenu(mpop, "tac")),
      t(Named(tac->addAction(QString()), "t")),
      mStats(Item(mpop, "mStats")),
      mHint(Item(mpop, "mHint")),
      mAnswer(Item(mpop, "mAnswer")),
      sep002(Separator(mpop, "sep002")),
      mver(Item(mpop, "mver")),
      sep001(Separator(mpop, "sep001")),
      mend(Item(mpop, "mend")),
      owner_(owner) {
  QAction* const items[] = {mTimeA, tac->menuAction(), mStats, mHint, mAnswer, sep002, mver, sep001,
                            mend};
  for (const facts::MenuEntry& entry : facts::kMenu) {
    for (QAction* item : items) {
      if (item->objectName() == Utf8Text(entry.name)) mpop->addAction(item);
    }
  }
  setObjectName(Utf8Text(facts::kMenuWindowName));
  mpop->setFont(ControlFont());
  tac->setFont(ControlFont());
  connect(mTimeA, &QAction::triggered, this, &MenuWindow::timeAttackRequested);
  connect(mHint, &QAction::triggered, this, &MenuWindow::hintRequested);
  connect(mAnswer, &QAction::triggered, this, &MenuWindow::answerRequested);
  connect(mStats, &QAction::triggered, this, &MenuWindow::statisticsRequested);
  connect(mver, &QAction::triggered, this, &MenuWindow::OpenAbout);
  connect(mend, &QAction::triggered, this, &MenuWindow::Exit);
}

void MenuWindow::ShowBestCount(const QString& text) { t->setText(text); }

void MenuWindow::SetAttackRunning(bool running) {
  if (running) mTimeA->setEnabled(false);
  mAnswer->setEnabled(!running);
  mHint->setEnabled(!running);
}

void MenuWindow::Popup(const QPoint& globalPos) {
  // Qt would make this window, which never shows, the popup's parent window; a Wayland
  // compositor places a popup against its parent, so that must be the window the player sees.
  if (owner_ && owner_->window()->windowHandle()) {
    mpop->winId();  // the menu's native window, to carry the parent
    mpop->windowHandle()->setTransientParent(owner_->window()->windowHandle());
  }
  mpop->popup(globalPos);
}

void MenuWindow::OpenAbout() {
  // The box deletes itself when closed and is modal, so the owner takes no input meanwhile.
  auto* box = new AboutBox(owner_);
  box->show();
}

void MenuWindow::Exit() { emit exitRequested(); }

}  // namespace zunoria
