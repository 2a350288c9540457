#include "ui/menu/menu_window.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWindow>

#include "info/game_facts.h"
#include "ui/dialogs/about_box.h"
#include "ui/look/fonts.h"
#include "ui/look/game_texts.h"
#include "ui/look/twips_layout.h"
#include "ui/look/utf8_text.h"
#include "ui/menu/deal_menu.h"
#include "ui/menu/size_menu.h"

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
  return Named(new QAction(MenuCaption(name), menu), name);
}

QMenu* Submenu(QMenu* parent, const char* name) {
  QMenu* submenu = NamedMenu(new QMenu(MenuCaption(name), parent), name);
  Named(submenu->menuAction(), name);
  return submenu;
}

// An item with a key of its own, shown beside its caption.
QAction* Item(QMenu* menu, const char* name, const QKeySequence& key) {
  QAction* item = Item(menu, name);
  item->setShortcut(key);
  return item;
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
      mMap(Item(mpop, "mMap")),
      mHint(Item(mpop, "mHint")),
      mAnswer(Item(mpop, "mAnswer")),
      sep003(Separator(mpop, "sep003")),
      mNext(Item(mpop, "mNext", QKeySequence(Qt::CTRL | Qt::Key_N))),
      mDaily(Item(mpop, "mDaily")),
      mDailyResult(Item(mpop, "mDailyResult")),
      mDeal(new DealMenu(MenuCaption("mDeal"), mpop)),
      mOwn(Item(mpop, "mOwn")),
      sep002(Separator(mpop, "sep002")),
      mSize(new SizeMenu(MenuCaption("mSize"), mpop)),
      mHelp(Item(mpop, "mHelp", QKeySequence(Qt::Key_F1))),
      mver(Item(mpop, "mver")),
      sep001(Separator(mpop, "sep001")),
      mend(Item(mpop, "mend", QKeySequence(Qt::CTRL | Qt::Key_Q))),
      owner_(owner) {
  NamedMenu(mDeal, "mDeal");
  Named(mDeal->menuAction(), "mDeal");
  NamedMenu(mSize, "mSize");
  Named(mSize->menuAction(), "mSize");
  // Every item is named, so the order can be read from the facts alone.
  for (const facts::MenuEntry& entry : facts::kMenu) {
    if (QAction* item = mpop->findChild<QAction*>(Utf8Text(entry.name))) mpop->addAction(item);
  }
  setObjectName(Utf8Text(facts::kMenuWindowName));
  SetScale(TwipScale());
  // Only 「ﾀｲﾑｱﾀｯｸ開始」 has one, once greyed: why it is.
  mpop->setToolTipsVisible(true);
  connect(mTimeA, &QAction::triggered, this, &MenuWindow::timeAttackRequested);
  connect(mHint, &QAction::triggered, this, &MenuWindow::hintRequested);
  connect(mAnswer, &QAction::triggered, this, &MenuWindow::answerRequested);
  connect(mNext, &QAction::triggered, this, &MenuWindow::nextRequested);
  connect(mDaily, &QAction::triggered, this, &MenuWindow::dailyRequested);
  connect(mDailyResult, &QAction::triggered, this, &MenuWindow::dailyResultRequested);
  connect(mOwn, &QAction::triggered, this, &MenuWindow::ownQuestionRequested);
  connect(mHelp, &QAction::triggered, this, &MenuWindow::helpRequested);
  // A hidden menu's keys reach nothing: the keys are the game window's, whichever of its
  // controls has the focus.
  if (owner) owner->addActions({mNext, mHelp, mend});
  connect(mStats, &QAction::triggered, this, &MenuWindow::statisticsRequested);
  connect(mMap, &QAction::triggered, this, &MenuWindow::mapRequested);
  connect(mver, &QAction::triggered, this, &MenuWindow::OpenAbout);
  connect(mend, &QAction::triggered, this, &MenuWindow::Exit);
}

void MenuWindow::ShowBestCount(const QString& text) { t->setText(text); }

void MenuWindow::SetScale(TwipScale scale) {
  scale_ = scale;
  const QFont font = ScaledFont(ControlFont(), scale);
  for (QMenu* menu : {mpop, tac, static_cast<QMenu*>(mDeal), static_cast<QMenu*>(mSize)}) {
    menu->setFont(font);
  }
}

void MenuWindow::Enable(const std::function<bool(std::string_view)>& allows) {
  for (QAction* item : mpop->actions()) {
    item->setEnabled(allows(item->objectName().toStdString()));
  }
  if (!mTimeA->isEnabled()) {
    // One attack a run: greyed for the rest of it, and why.
    const QString why = tr(
        "タイムアタックは１回の起動につき１回です。もう一度するにはゲームを起動し直してください");
    mTimeA->setToolTip(why);
    mTimeA->setStatusTip(why);
  }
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
  auto* box = new AboutBox(owner_, scale_);
  box->show();
}

void MenuWindow::Exit() { emit exitRequested(); }

}  // namespace zunoria
