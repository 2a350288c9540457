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

#include "game/mode_names.h"
#include "game/one_question_play.h"
#include "game/time_attack_play.h"
#include "info/game_facts.h"
#include "ui/dialogs/example_answer.h"
#include "ui/dialogs/how_to_play.h"
#include "ui/dialogs/own_question_dialog.h"
#include "ui/dialogs/stray_key_guard.h"
#include "ui/look/game_texts.h"
#include "ui/look/utf8_text.h"
#include "ui/menu/deal_menu.h"
#include "ui/menu/menu_window.h"
#include "ui/play/daily_five_way.h"
#include "ui/play/deal_store.h"
#include "ui/play/play_model.h"
#include "ui/play/replay_play.h"
#include "ui/play/time_attack_view.h"

namespace zunoria {

PlayModes::PlayModes(QWidget& window, QLabel& label, TimeAttackView& view, MenuWindow& menu,
                     PlayModel& model, std::filesystem::path settingsFile,
                     DailyFivePlay::StoreSource store)
    : QObject(&window),
      window_(window),
      label_(label),
      view_(view),
      menu_(menu),
      model_(model),
      settingsFile_(std::move(settingsFile)),
      daily_(new DailyFivePlay(label, std::move(store), this)) {
  menu_.mDeal->Show(Choice());
  connect(menu_.mDeal, &DealMenu::choiceChanged, this, &PlayModes::ChoiceChanged);
  // The ways of playing, each from its item; the missed questions come from a review.
  connect(&menu_, &MenuWindow::timeAttackRequested, this, &PlayModes::StartTimeAttack);
  connect(&menu_, &MenuWindow::dailyRequested, this, &PlayModes::StartDailyFive);
  connect(&menu_, &MenuWindow::ownQuestionRequested, this, &PlayModes::OpenOwnQuestion);
  connect(&menu_, &MenuWindow::helpRequested, this, &PlayModes::OpenHelp);
  connect(&menu_, &MenuWindow::dailyResultRequested, this, &PlayModes::OpenDailyResult);
  connect(&model_, &PlayModel::wayStarted, this, &PlayModes::ShowAllowed);
  connect(&model_, &PlayModel::wayEnded, this, &PlayModes::ShowAllowed);
  // Today's five's result may have gone with midnight.
  connect(menu_.mpop, &QMenu::aboutToShow, this, &PlayModes::ShowAllowed);
  connect(daily_, &DailyFivePlay::finished, this, &PlayModes::ShowResult);
  connect(daily_, &DailyFivePlay::started, &view_, &TimeAttackView::Lend);
  connect(daily_, &DailyFivePlay::stopped, &view_, &TimeAttackView::GiveBack);
  ShowAllowed();
}

const DealChoice& PlayModes::Choice() const { return model_.Game().Free().Choice(); }

void PlayModes::Play(std::unique_ptr<WayOfPlaying> way, bool deal) {
  if (model_.Start(std::move(way)) && deal) emit dealRequested();
}

void PlayModes::StartTimeAttack() { Play(std::make_unique<TimeAttackPlay>(), false); }

void PlayModes::StartDailyFive() {
  // Started again from the first when it is being played; its first question comes once the
  // store has said whether the day is already completed.
  Play(std::make_unique<DailyFiveWay>(*daily_, [this] { emit dealRequested(); }), false);
}

void PlayModes::OpenOwnQuestion() {
  // OK ends what is being played; the dialog says so beforehand.
  const QString note = QString::fromStdString(model_.Current().EndingNote());
  OwnQuestionDialog* dialog = zunoria::OpenOwnQuestion(&window_, note);
  connect(dialog, &OwnQuestionDialog::questionChosen, this, [this](const QString& digits) {
    Play(std::make_unique<OneQuestionPlay>(digits.toStdString(), mode::kNormal), true);
  });
}

void PlayModes::PlayChosen(const QString& digits) {
  Play(std::make_unique<OneQuestionPlay>(digits.toStdString(), mode::kChosen), true);
}

void PlayModes::Replay(const QStringList& digits) {
  if (digits.isEmpty()) return;
  Play(std::make_unique<ReplayPlay>(label_, view_, digits), true);
}

void PlayModes::OpenHelp() {
  // F1 can come while the mouse holds a key of the keypad; a modal box opened now would take
  // the key's release, and leave it down.
  if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
  OpenHowToPlay(&window_);
}

void PlayModes::ShowAllowed() {
  menu_.Enable([this](std::string_view item) {
    // Today's result also needs a play finished today.
    if (item == "mDailyResult" && daily_->TodaysResult().isEmpty()) return false;
    return model_.Game().Allows(item);
  });
}

void PlayModes::ChoiceChanged(const DealChoice& choice) {
  model_.Game().Free().SetChoice(choice);
  SaveDealChoice(settingsFile_, choice);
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
  ShowAllowed();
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
