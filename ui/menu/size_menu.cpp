#include "ui/menu/size_menu.h"

#include <QAction>
#include <QActionGroup>

#include "ui/look/fonts.h"
#include "ui/menu/display_size.h"

namespace zunoria {
namespace {

QString Caption(int percent) { return QStringLiteral("%1%").arg(percent); }

}  // namespace

SizeMenu::SizeMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent), group_(new QActionGroup(this)) {
  setFont(ControlFont());
  for (const int percent : kDisplaySizes) {
    QAction* action = addAction(Caption(percent));
    action->setObjectName(QStringLiteral("mSize%1").arg(percent));
    action->setData(percent);
    action->setCheckable(true);
    group_->addAction(action);
  }
  Show(kDisplaySizes.front(), kDisplaySizes.back());
  // Checking an item by the mouse or Enter is what changes the size; Show does not.
  connect(group_, &QActionGroup::triggered, this,
          [this](QAction* action) { emit sizeChosen(action->data().toInt()); });
}

QAction* SizeMenu::Size(int percent) const {
  for (QAction* action : group_->actions()) {
    if (action->data().toInt() == percent) return action;
  }
  return nullptr;
}

void SizeMenu::Show(int shown, int largest) {
  for (QAction* action : group_->actions()) {
    const int percent = action->data().toInt();
    const bool fits = percent <= largest;
    action->setEnabled(fits);
    // Greyed alone, an item would not say why; a screen reader reads the caption too.
    action->setText(fits ? Caption(percent) : Caption(percent) + tr("（画面に収まりません）"));
    if (percent == shown) action->setChecked(true);
  }
}

}  // namespace zunoria
