#include "ui/menu_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QWindow>

#include "ui/about_box.h"
#include "ui/fonts.h"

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

QMenu* AddSubmenu(QMenu* parent, const QString& caption, const char* name) {
  QMenu* submenu = NamedMenu(new QMenu(caption, parent), name);
  Named(parent->addMenu(submenu), name);
  return submenu;
}

}  // namespace

// The items are built in menu order; game commands stand above sep002.
MenuWindow::MenuWindow(QWidget* owner)
    : mpop(NamedMenu(new QMenu(this), "mpop")),
      mTimeA(Named(mpop->addAction(QStringLiteral(u"ﾀｲﾑｱﾀｯｸ開始")), "mTimeA")),
      tac(AddSubmenu(mpop, QStringLiteral(u"ﾀｲﾑｱﾀｯｸ時の最大正解数"), "tac")),
      t(Named(tac->addAction(QString()), "t")),
      mHint(Named(mpop->addAction(QStringLiteral(u"ヒント")), "mHint")),
      mAnswer(Named(mpop->addAction(QStringLiteral(u"解答例")), "mAnswer")),
      sep002(Named(mpop->addSeparator(), "sep002")),
      mver(Named(mpop->addAction(QStringLiteral(u"バージョン情報")), "mver")),
      sep001(Named(mpop->addSeparator(), "sep001")),
      mend(Named(mpop->addAction(QStringLiteral(u"終了")), "mend")),
      owner_(owner) {
  setObjectName(QStringLiteral("frmMenu"));
  mpop->setFont(ControlFont());
  tac->setFont(ControlFont());
  connect(mTimeA, &QAction::triggered, this, &MenuWindow::timeAttackRequested);
  connect(mHint, &QAction::triggered, this, &MenuWindow::hintRequested);
  connect(mAnswer, &QAction::triggered, this, &MenuWindow::answerRequested);
  connect(mver, &QAction::triggered, this, &MenuWindow::OpenAbout);
  connect(mend, &QAction::triggered, this, &MenuWindow::Exit);
}

void MenuWindow::ShowBestCount(const QString& text) { t->setText(text); }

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

void MenuWindow::Exit() { close(); }

void MenuWindow::closeEvent(QCloseEvent* event) {
  emit closeRequested();
  event->accept();
}

}  // namespace zunoria
