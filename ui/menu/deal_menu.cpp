/*
 * Builds a menu of mutually exclusive levels and one independent checkbox. The items' checked
 * state is the only record of the choice: Show writes it, Choice reads it back, and choiceChanged
 * carries a fresh reading.
 */
#include "ui/menu/deal_menu.h"

#include <QAction>
#include <QActionGroup>

#include "game/difficulty.h"
#include "ui/look/fonts.h"
#include "ui/look/game_texts.h"

namespace zunoria {

DealMenu::DealMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent),
      LeaveOutNoAnswer(new QAction(tr("答えのない問題を出さない"), this)),
      group_(new QActionGroup(this)) {
  setFont(ControlFont());
  for (int level = kEveryLevel; level <= kHardestLevel; ++level) {
    const QString caption = level == kEveryLevel ? tr("すべて") : ShownLevel(level);
    QAction* action = addAction(caption);
    action->setObjectName(QStringLiteral("mDeal%1").arg(level));
    action->setCheckable(true);
    // The group is exclusive by default, so checking one level unchecks the one before.
    group_->addAction(action);
    levels_[static_cast<std::size_t>(level)] = action;
  }
  addSeparator();
  LeaveOutNoAnswer->setObjectName(QStringLiteral("mDealNoAnswerless"));
  LeaveOutNoAnswer->setCheckable(true);
  addAction(LeaveOutNoAnswer);
  // Needs levels_ filled by the loop above; it leaves one level checked from the start.
  Show(DealChoice{});

  // Checking an item by the mouse or Enter is what changes the choice; Show does not.
  connect(group_, &QActionGroup::triggered, this, [this] { emit choiceChanged(Choice()); });
  connect(LeaveOutNoAnswer, &QAction::triggered, this, [this] { emit choiceChanged(Choice()); });
}

DealChoice DealMenu::Choice() const {
  DealChoice choice;
  for (int level = kEveryLevel; level <= kHardestLevel; ++level) {
    // At most one level is checked; with none, choice keeps its default level.
    if (Level(level)->isChecked()) choice.level = level;
  }
  choice.leaveOutNoAnswer = LeaveOutNoAnswer->isChecked();
  return choice;
}

void DealMenu::Show(const DealChoice& choice) {
  const bool known = choice.level >= kEveryLevel && choice.level <= kHardestLevel;
  // An unknown level, such as kHardestLevel + 1, checks the kEveryLevel item. setChecked emits
  // toggled but not triggered.
  Level(known ? choice.level : kEveryLevel)->setChecked(true);
  LeaveOutNoAnswer->setChecked(choice.leaveOutNoAnswer);
}

}  // namespace zunoria
