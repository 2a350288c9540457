#include "ui/play/play_modes.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "info/game_facts.h"
#include "records/record_types.h"
#include "ui/dialogs/example_answer.h"
#include "ui/dialogs/how_to_play.h"
#include "ui/dialogs/own_question_dialog.h"
#include "ui/dialogs/stray_key_guard.h"
#include "ui/look/game_texts.h"
#include "ui/look/utf8_text.h"
#include "ui/menu/deal_menu.h"
#include "ui/menu/menu_window.h"
#include "ui/play/deal_store.h"

namespace zunoria {

PlayModes::PlayModes(QWidget& window, QLabel& label, MenuWindow& menu,
                     std::filesystem::path settingsFile, DailyFivePlay::StoreSource store)
    : QObject(&window),
      window_(window),
      menu_(menu),
      settingsFile_(std::move(settingsFile)),
      choice_(LoadDealChoice(settingsFile_)),
      daily_(new DailyFivePlay(label, std::move(store), this)) {
  menu_.mDeal->Show(choice_);
  connect(menu_.mDeal, &DealMenu::choiceChanged, this, &PlayModes::ChoiceChanged);
  connect(&menu_, &MenuWindow::dailyRequested, this, &PlayModes::StartDailyFive);
  connect(&menu_, &MenuWindow::ownQuestionRequested, this, &PlayModes::OpenOwnQuestion);
  connect(&menu_, &MenuWindow::helpRequested, this, &PlayModes::OpenHelp);
  connect(&menu_, &MenuWindow::dailyResultRequested, this, &PlayModes::OpenDailyResult);
  // Offered from the first result of the day to its end.
  menu_.mDailyResult->setEnabled(false);
  connect(menu_.mpop, &QMenu::aboutToShow, this, [this] {
    // Not while an attack runs, which takes today's five's item too: a modal box would
    // stand in front of the clock.
    menu_.mDailyResult->setEnabled(menu_.mDaily->isEnabled() && !daily_->TodaysResult().isEmpty());
  });
  connect(daily_, &DailyFivePlay::finished, this, &PlayModes::ShowResult);
}

PlayModes::Dealt PlayModes::Deal(PuzzleState& state, QuestionDealer& dealer, bool attackRunning) {
  fromDealer_ = false;
  if (attackRunning) {
    fromDealer_ = true;
    return {NewQuestion(state, dealer), records::mode::kTimeAttack, {}};
  }
  if (chosen_) {
    const std::string digits = std::move(*chosen_);
    chosen_.reset();
    return {PoseQuestion(state, digits), records::mode::kChosen, {}};
  }
  if (own_) {
    const std::string digits = std::move(*own_);
    own_.reset();
    return {PoseQuestion(state, digits), records::mode::kNormal, {}};
  }
  if (dailyStarting_) {
    dailyStarting_ = false;
    std::string digits = PoseQuestion(state, daily_->Begin());
    return {std::move(digits), daily_->Mode(), daily_->Day()};
  }
  if (daily_->Active()) {
    const std::string_view mode = daily_->Mode();
    if (const std::optional<std::string> next = daily_->Advance()) {
      return {PoseQuestion(state, *next), mode, daily_->Day()};
    }
  }
  fromDealer_ = true;
  return {NewQuestionIn(state, dealer, choice_), records::mode::kNormal, {}};
}

void PlayModes::Checked(bool correct) { daily_->Checked(correct); }

void PlayModes::AttackStarting() {
  fromDealer_ = true;  // every question of the attack is the dealer's
  daily_->Abandon();   // also one still preparing
  dailyStarting_ = false;
  own_.reset();
  chosen_.reset();
  menu_.mDaily->setEnabled(false);
  menu_.mDailyResult->setEnabled(false);
  menu_.mOwn->setEnabled(false);
}

void PlayModes::AttackEnded() {
  menu_.mDaily->setEnabled(true);
  menu_.mOwn->setEnabled(true);
}

void PlayModes::StartDailyFive() {
  own_.reset();
  chosen_.reset();
  daily_->Abandon();  // started again from the first
  dailyStarting_ = false;
  daily_->Prepare([this] {
    dailyStarting_ = true;
    emit dealRequested();
  });
}

void PlayModes::OpenOwnQuestion() {
  // OK ends what is being played; the dialog says so beforehand.
  QString note;
  if (daily_->Active()) {
    note = tr("OKを押すと、いま遊んでいる今日の5問は終わります");
  } else if (replaying_) {
    note = tr("OKを押すと、「もう一度」の残りの問題は出なくなります");
  }
  OwnQuestionDialog* dialog = zunoria::OpenOwnQuestion(&window_, note);
  connect(dialog, &OwnQuestionDialog::questionChosen, this, [this](const QString& digits) {
    daily_->Abandon();
    dailyStarting_ = false;
    chosen_.reset();
    own_ = digits.toStdString();
    emit dealRequested();
  });
}

void PlayModes::PlayChosen(const QString& digits) {
  daily_->Abandon();
  dailyStarting_ = false;
  own_.reset();
  chosen_ = digits.toStdString();
  emit dealRequested();
}

void PlayModes::OpenHelp() {
  // F1 can come while the mouse holds a key of the keypad; a modal box opened now would take
  // the key's release, and leave it down.
  if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
  OpenHowToPlay(&window_);
}

void PlayModes::ChoiceChanged(const DealChoice& choice) {
  choice_ = choice;
  SaveDealChoice(settingsFile_, choice_);
}

void PlayModes::ShowResult(const QString& text) {
  // The last answer may be checked with Enter while the mouse holds a key; the box waits for
  // the key's release, which it would otherwise take.
  if (QGuiApplication::mouseButtons() != Qt::NoButton) {
    QTimer::singleShot(100, this, [this, text] { ShowResult(text); });
    return;
  }
  // It opens on the fifth check, and the player's next Enter is meant for 次>.
  GuardAgainstStrayKeys(*OpenResult(text));
  menu_.mDailyResult->setEnabled(true);
}

void PlayModes::OpenDailyResult() {
  const QString text = daily_->TodaysResult();
  if (!text.isEmpty()) OpenResult(text);
}

QMessageBox* PlayModes::OpenResult(const QString& text) {
  QMessageBox* box =
      ShowAnswerHelp(&window_, MenuCaption("mDaily"), text, Utf8Text(facts::kDailyResultName));
  // Enter still closes the box: copying is asked for by name.
  QPushButton* copy = box->addButton(tr("結果をコピー"), QMessageBox::ActionRole);
  copy->setObjectName(QStringLiteral("btnCopyResult"));
  box->setDefaultButton(QMessageBox::Ok);
  // Taken off the box's own buttons, which would close it: the player may copy and read on.
  if (auto* buttons = box->findChild<QDialogButtonBox*>()) {
    QObject::disconnect(copy, &QAbstractButton::clicked, buttons, nullptr);
  }
  connect(copy, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(daily_->TodaysShare()); });
  return box;
}

}  // namespace zunoria
