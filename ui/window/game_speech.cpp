#include "ui/window/game_speech.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

#include "game/spoken_countdown.h"
#include "game/time_attack.h"
#include "ui/a11y/announcer.h"
#include "ui/menu/menu_window.h"

namespace zunoria {

GameSpeech::GameSpeech(QWidget& window, QLineEdit& question, QLabel& instruction, MenuWindow& menu)
    : QObject(&window),
      window_(window),
      question_(question),
      instruction_(instruction),
      menu_(menu),
      announcer_(new Announcer(&window)) {
  window.installEventFilter(this);
  auto* speakQuestion = new QShortcut(QKeySequence(Qt::Key_F2), &window);
  speakQuestion->setContext(Qt::WindowShortcut);
  connect(speakQuestion, &QShortcut::activated, this, &GameSpeech::SpeakQuestion);
}

void GameSpeech::Say(const QString& text) { announcer_->Announce(text); }

void GameSpeech::QuestionDealt(const QString& lead) {
  // The player who cannot see the new digits hears them after the answer box they land in.
  announcer_->Announce(lead.isEmpty() ? QuestionSpeech() : lead + u' ' + QuestionSpeech());
}

void GameSpeech::Countdown(const QString& text, std::int32_t ta) {
  // Spoken every second, the countdown would talk over the player's every key.
  if (!CountdownStepSpoken(ta)) return;
  // The minute starts with its first question, which the player needs to hear at once.
  if (ta == kTimedMinuteStart) {
    announcer_->Announce(
        QCoreApplication::translate("GameSpeech", "%1。%2").arg(text, QuestionSpeech()));
  } else {
    announcer_->Announce(text);
  }
}

void GameSpeech::SpeakQuestion() { announcer_->Announce(QuestionSpeech()); }

QString GameSpeech::QuestionSpeech() const {
  if (question_.text().isEmpty()) return {};
  // One by one rather than as a number: 7 2 3 1, not seven thousand two hundred and thirty-one.
  QStringList digits;
  for (const QChar digit : question_.text()) digits.append(digit);
  return QCoreApplication::translate("GameSpeech", "問題 %1").arg(digits.join(u' '));
}

void GameSpeech::OpenMenuFromKeys(const QPoint& at) {
  menu_.Popup(at);
  // Opened from the keyboard, the menu stands on its first item, ready for Enter, as a desktop's
  // menus do. A screen reader, which Qt tells nothing of a popup's opening, hears that the menu
  // is open and then that item.
  announcer_->Announce(QCoreApplication::translate("GameSpeech", "メニュー"), [this] {
    QMenu* menu = menu_.mpop;
    if (!menu->isVisible() || menu->activeAction()) return;
    // The menu's own Down key, not setActiveAction: that opens the submenu of a first item that
    // has one (ﾀｲﾑｱﾀｯｸ時の最大正解数 during an attack), and the arrow keys would then move in
    // there.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &down);
  });
}

bool GameSpeech::eventFilter(QObject* watched, QEvent* event) {
  // A screen reader speaks the window and its focused control as the window comes up; what the
  // game asks of the player follows that, once.
  if (watched == &window_ && event->type() == QEvent::ActivationChange &&
      window_.isActiveWindow() && !openingSpoken_) {
    openingSpoken_ = true;
    announcer_->Announce(QCoreApplication::translate("GameSpeech", "%1。%2")
                             .arg(instruction_.text(), QuestionSpeech()));
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zunoria
