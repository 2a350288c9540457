#include "ui/form1.h"

#include <cstdint>
#include <limits>
#include <string>

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTimer>

#include "game/spoken_countdown.h"
#include "info/game_facts.h"
#include "settings/settings_record.h"
#include "ui/a11y/accessible_roles.h"
#include "ui/a11y/announcer.h"
#include "ui/best_count.h"
#include "ui/caret_rest.h"
#include "ui/controls.h"
#include "ui/dialogs/example_answer.h"
#include "ui/dialogs/hint_box.h"
#include "ui/dialogs/menu_keys.h"
#include "ui/dialogs/menu_window.h"
#include "ui/game_records.h"
#include "ui/keypad/answer_edit.h"
#include "ui/keypad/key_button.h"
#include "ui/keypad/key_face.h"
#include "ui/keypad/keypad.h"
#include "ui/look/app_icon.h"
#include "ui/look/fonts.h"
#include "ui/look/twips.h"
#include "ui/look/utf8_text.h"
#include "ui/play_modes.h"
#include "ui/save_later.h"
#include "ui/time_attack_view.h"
#include "ui/window_placement.h"

namespace zunoria {

Form1::Form1(std::filesystem::path settingsFile, QuestionDealer dealer, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Label1(Label(this, "Label1", TwipsRect(0, 0, 5055, 255), QString())),
      Text1(Control<QLineEdit>(this, "Text1", TwipsRect(0, 240, 1095, 270))),
      Label2(Label(this, "Label2", TwipsRect(0, 600, 615, 255), QStringLiteral(u"解答"))),
      Label3(Label(this, "Label3", TwipsRect(600, 600, 2295, 375), QString())),
      Text2(Control<QLineEdit>(this, "Text2", TwipsRect(0, 960, 2895, 270))),
      Command1(
          Button(this, "Command1", TwipsRect(0, 1320, 1095, 375), QStringLiteral(u"チェック"))),
      Command2(Button(this, "Command2", TwipsRect(2040, 1320, 855, 375), QStringLiteral(u"次>"))),
      Timer1(new QTimer(this)),
      keypad_(new Keypad(this)),
      announcer_(new Announcer(this)),
      saveLater_(new SaveLater(this, [this] { return SaveNow(kSavePatience); })),
      settingsFile_(std::move(settingsFile)),
      dealer_(std::move(dealer)),
      menu_(std::make_unique<MenuWindow>(this)),
      placement_(new WindowPlacement(*this)),
      best_(new BestCount(state_, settingsFile_, this)),
      view_(new TimeAttackView(*Label3, *Timer1, *menu_)),
      modes_(new PlayModes(*this, *Label3, *menu_, settingsFile_,
                           [this] { return records_ ? &records_->store() : nullptr; })) {
  setObjectName(QStringLiteral("Form1"));
  SetAccessibleRole(*this, QAccessible::Window);
  setWindowTitle(Utf8Text(facts::kGameName));
  setWindowIcon(AppIcon());
  setFont(ControlFont());
  setFixedSize(WindowSize());

  // A screen reader names each box as the player would: the question and the answer.
  Text1->setAccessibleName(QStringLiteral(u"問題"));
  Label2->setBuddy(Text2);
  Label3->setAccessibleName(QStringLiteral(u"タイムアタック"));

  Text1->setReadOnly(true);
  // The digits box comes first in the Tab order, so a screen reader's player can go back to the
  // question and read it digit by digit; the focus still starts in the answer box.
  Text1->setFocusPolicy(Qt::StrongFocus);
  Text1->setToolTip(QStringLiteral(u"F2キーで問題をもう一度読み上げます"));

  // The countdown label is the one control whose right press does reach the window.
  Label3->setAttribute(Qt::WA_NoMousePropagation, false);
  Label3->setFont(GothicFont(12, true));

  Text2->setMaxLength(std::numeric_limits<int>::max());
  // A Japanese input method left switched on would type full-width digits and operators,
  // which no answer may contain.
  Text2->setAttribute(Qt::WA_InputMethodEnabled, false);

  keypad_->move(TwipsPoint(3120, 480));

  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Command1);
  setTabOrder(Command1, Command2);
  setTabOrder(Command2, Picture1(0));
  for (int key = 1; key < kKeyCount; ++key) setTabOrder(Picture1(key - 1), Picture1(key));

  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  // A coarse timer may fire up to 5% late on every tick; the attack must last its 63 seconds.
  Timer1->setTimerType(Qt::PreciseTimer);

  connect(Command1, &QPushButton::clicked, this, &Form1::Check);
  connect(Text2, &QLineEdit::returnPressed, this, &Form1::Check);
  connect(Command2, &QPushButton::clicked, this, &Form1::Next);
  connect(keypad_, &Keypad::keyReleased, this, &Form1::KeypadAction);
  connect(Timer1, &QTimer::timeout, this, &Form1::TimeAttackTick);
  connect(menu_.get(), &MenuWindow::timeAttackRequested, this, &Form1::StartTimeAttack);
  connect(menu_.get(), &MenuWindow::answerRequested, this, &Form1::ShowExampleAnswer);
  connect(menu_.get(), &MenuWindow::hintRequested, this, &Form1::ShowNextHint);
  connect(menu_.get(), &MenuWindow::nextRequested, this, &Form1::Next);
  connect(modes_, &PlayModes::dealRequested, this, [this] {
    replay_.clear();  // today's five or the player's own question comes instead
    Next();
  });
  connect(menu_.get(), &MenuWindow::statisticsRequested, this, &Form1::OpenStatistics);
  connect(best_, &BestCount::Changed, menu_.get(), &MenuWindow::ShowBestCount);
  // Another copy of the game may have stored a better count since this one started.
  connect(menu_->mpop, &QMenu::aboutToShow, best_, &BestCount::Refresh);
  new CaretRest(this);
  new MenuKeys(this, {Label3}, [this](const QPoint& at) { OpenMenuFromKeys(at); });
  auto* speakQuestion = new QShortcut(QKeySequence(Qt::Key_F2), this);
  speakQuestion->setContext(Qt::WindowShortcut);
  connect(speakQuestion, &QShortcut::activated, this, &Form1::SpeakQuestion);
#if QT_CONFIG(sessionmanager)
  // Before a logout the session manager asks for everything worth keeping; the logout may
  // still be cancelled, so the game goes on.
  connect(qApp, &QGuiApplication::commitDataRequest, this, &Form1::WriteSettings);
#endif

  Open();
}

Form1::~Form1() = default;

KeyButton* Form1::Picture1(int index) const { return keypad_->Key(index); }

void Form1::Open() {
  Label1->setText(Utf8Text(kInstruction));
  const SettingsRecord stored = LoadSettings(settingsFile_);
  placement_->Place(stored);
  best_->Load(stored);
  Text1->setText(Utf8Text(modes_->Deal(state_, dealer_, false).digits));
  Text2->clear();
  Text2->setFocus();
}

void Form1::WriteSettings() {
  if (!SaveNow(kSavePatience)) saveLater_->RetrySoon();
}

bool Form1::SaveNow(std::chrono::milliseconds patience) {
  SettingsRecord record;
  placement_->FillPosition(record, settingsFile_);
  return best_->Save(record, patience);
}

void Form1::Check() {
  const CheckOutcome outcome =
      CheckAnswer(state_, Text2->text().toStdString(), TimeAttackRunning(state_));
  if (!outcome.shown) return;
  const bool correct = outcome.focus == FocusTarget::NextButton;
  const std::string form = correct ? found_.Record(Text2->text().toStdString()) : std::string();
  if (records_) {
    records_->recorder().Checked(Text2->text().toStdString(), outcome.verdict, correct, form);
  }
  Label1->setText(Utf8Text(outcome.verdict));
  switch (outcome.focus) {
    case FocusTarget::NextButton:
      Command2->setFocus();
      break;
    case FocusTarget::AnswerBox:
      Text2->setFocus();
      break;
    case FocusTarget::Unchanged:
      break;
  }
  // After the focus move: a screen reader cuts short what it is saying for what comes next,
  // and the control it moved to must not cut off the verdict.
  announcer_->Announce(Label1->text());
  // Last: the fifth of today's five solved opens its result over the verdict.
  modes_->Checked(outcome.focus == FocusTarget::NextButton);
}

void Form1::Next() {
  const bool replaying = !replay_.isEmpty() && !TimeAttackRunning(state_);
  std::string_view mode = kReplayMode;
  if (replaying) {
    Text1->setText(Utf8Text(PoseQuestion(state_, replay_.takeFirst().toStdString())));
  } else {
    const PlayModes::Dealt dealt = modes_->Deal(state_, dealer_, TimeAttackRunning(state_));
    Text1->setText(Utf8Text(dealt.digits));
    mode = dealt.mode;
  }
  if (records_) records_->recorder().QuestionDealt(state_, mode);
  hints_.Restart();
  Text2->clear();
  Label1->setText(Utf8Text(kInstruction));
  Text2->setFocus();
  // The player who cannot see the new digits hears them after the answer box they land in;
  // in today's five, which of the five it is and its level first ("1/5 ★1").
  QString speech = QuestionSpeech();
  if (modes_->Daily().Active()) {
    speech = Utf8Text(facts::Caption("mDaily")) + u' ' + Label3->text().section(u' ', 0, 1) + u' ' +
             speech;
  }
  announcer_->Announce(speech);
}

QString Form1::QuestionSpeech() const {
  if (Text1->text().isEmpty()) return {};
  // One by one rather than as a number: 7 2 3 1, not seven thousand two hundred and thirty-one.
  QStringList digits;
  for (const QChar digit : Text1->text()) digits.append(digit);
  return QStringLiteral(u"問題 ") + digits.join(u' ');
}

void Form1::OpenMenuFromKeys(const QPoint& at) {
  Menu().Popup(at);
  // Opened from the keyboard, the menu stands on its first item, ready for Enter, as a desktop's
  // menus do. A screen reader, which Qt tells nothing of a popup's opening, hears that the menu
  // is open and then that item.
  announcer_->Announce(QStringLiteral(u"メニュー"), [this] {
    QMenu* menu = Menu().mpop;
    if (!menu->isVisible() || menu->activeAction()) return;
    // The menu's own Down key, not setActiveAction: that opens the submenu of a first item that
    // has one (ﾀｲﾑｱﾀｯｸ時の最大正解数 during an attack), and the arrow keys would then move in
    // there.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &down);
  });
}

void Form1::SpeakQuestion() { announcer_->Announce(QuestionSpeech()); }

void Form1::KeypadAction(int key) {
  state_.C_POS = AnswerCaret(*Text2);
  if (key == kKeyCheck) {
    Check();
  } else {
    EditAnswer(*Text2, key);
  }
}

void Form1::StartTimeAttack() {
  view_->Begin();
  modes_->AttackStarting();
  if (records_) records_->recorder().AttackStarted();
  Apply(BeginTimeAttack(state_));
}

void Form1::TimeAttackTick() { Apply(AdvanceTimeAttack(state_, dealer_)); }

void Form1::ShowExampleAnswer() {
  if (records_) {
    // The answers found in earlier runs are marked too.
    records_->LoadFound(state_, found_);
    records_->recorder().ExampleOpened();
  }
  OpenExampleAnswer(this, state_, found_);
}

void Form1::ShowNextHint() {
  if (records_) records_->recorder().HintShown();
  ShowHint(this, state_, hints_);
}

void Form1::OpenStatistics() {
  if (records_) records_->OpenStatistics();
}

void Form1::Replay(const QStringList& digits) {
  if (TimeAttackRunning(state_) || digits.isEmpty()) return;
  modes_->Daily().Abandon();  // the replayed questions take the window from today's five
  replay_ = digits;
  Next();
}

void Form1::KeepRecords(std::filesystem::path file) {
  if (records_) return;
  records_ = new GameRecords(*this, std::move(file), LoggingOptions());
  records_->recorder().QuestionDealt(state_);
  connect(records_, &GameRecords::replayRequested, this, &Form1::Replay);
  // The best count shown is also never below the best attack recorded, should the settings
  // file have lost it.
  connect(records_, &GameRecords::bestRecorded, best_, &BestCount::Raise);
  records_->LookUpBest();
}

void Form1::Apply(const TimeAttackStep& step) {
  if (step.clearQuestionAndAnswer) {
    Text1->clear();
    Text2->clear();
  }
  if (step.question) {
    Text1->setText(Utf8Text(*step.question));
    hints_.Restart();
    if (records_) records_->recorder().QuestionDealt(state_, records::mode::kTimeAttack);
  }
  view_->Show(step);
  if (step.label) AnnounceCountdown(Utf8Text(*step.label));
  if (step.stopTimer) modes_->AttackEnded();
  if (step.newBest && !best_->StoreNew(*step.newBest)) saveLater_->RetrySoon();
  // After the result is on screen and the best stored.
  if (step.stopTimer && records_) records_->AttackEnded(state_.OK_CNT);
}

void Form1::AnnounceCountdown(const QString& text) {
  // Spoken every second, the countdown would talk over the player's every key.
  if (!CountdownStepSpoken(state_.TA)) return;
  // The minute starts with its first question, which the player needs to hear at once.
  if (state_.TA == kTimedMinuteStart) {
    announcer_->Announce(text + QStringLiteral(u"。") + QuestionSpeech());
  } else {
    announcer_->Announce(text);
  }
}

void Form1::changeEvent(QEvent* event) {
  // A screen reader speaks the window and its focused control as the window comes up; what the
  // game asks of the player follows that, once.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !openingSpoken_) {
    openingSpoken_ = true;
    announcer_->Announce(Label1->text() + QStringLiteral(u"。") + QuestionSpeech());
  }
  QWidget::changeEvent(event);
}

void Form1::WriteClosingSettings() {
  saveLater_->Stop();
  SettingsRecord record;
  placement_->FillPosition(record, settingsFile_);
  // Gone from the screen first: a save that waits for another copy of the game must not look
  // like a window that hangs.
  hide();
  if (!best_->Save(record, kClosingPatience)) SayNotSaved(settingsFile_);
}

void Form1::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    Menu().Popup(event->globalPosition().toPoint());
    return;
  }
  QWidget::mousePressEvent(event);
}

}  // namespace zunoria
