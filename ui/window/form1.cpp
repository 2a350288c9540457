#include "ui/window/form1.h"

#include <algorithm>

#include <cstdint>
#include <limits>
#include <string>

#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "info/game_facts.h"
#include "records/records_store.h"
#include "settings/settings_record.h"
#include "ui/a11y/accessible_roles.h"
#include "ui/keypad/answer_edit.h"
#include "ui/keypad/half_width_answer.h"
#include "ui/keypad/key_button.h"
#include "ui/keypad/key_face.h"
#include "ui/keypad/keypad.h"
#include "ui/look/app_icon.h"
#include "ui/look/display_look.h"
#include "ui/look/fonts.h"
#include "ui/look/game_texts.h"
#include "ui/look/twips.h"
#include "ui/look/utf8_text.h"
#include "ui/menu/menu_keys.h"
#include "ui/menu/menu_window.h"
#include "ui/play/best_count.h"
#include "ui/play/deal_store.h"
#include "ui/play/play_model.h"
#include "ui/play/play_modes.h"
#include "ui/play/play_session.h"
#include "ui/play/time_attack_view.h"
#include "ui/window/caret_rest.h"
#include "ui/window/controls.h"
#include "ui/window/display_sizer.h"
#include "ui/window/game_speech.h"
#include "ui/window/save_later.h"
#include "ui/window/window_placement.h"

namespace zunoria {

Form1::Form1(std::filesystem::path settingsFile, QuestionDealer dealer, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Label1(Label(this, "Label1", QString())),
      Text1(Control<QLineEdit>(this, "Text1")),
      Label2(Label(this, "Label2", tr("解答"))),
      Label3(Label(this, "Label3", QString())),
      Text2(Control<QLineEdit>(this, "Text2")),
      Command1(Button(this, "Command1", tr("チェック"))),
      Command2(Button(this, "Command2", tr("次>"))),
      Timer1(new QTimer(this)),
      keypad_(new Keypad(this)),
      saveLater_(new SaveLater(this, [this] { return SaveNow(waits_.patience); })),
      settingsFile_(std::move(settingsFile)),
      model_(new PlayModel(std::move(dealer), LoadDealChoice(settingsFile_), this)),
      menu_(std::make_unique<MenuWindow>(this)),
      placement_(new WindowPlacement(*this)),
      best_(new BestCount(model_->State(), settingsFile_, this)),
      view_(new TimeAttackView(*Label3, *Timer1)),
      speech_(new GameSpeech(*this, *Text1, *Label1, *menu_)),
      session_(new PlaySession(*this, *Label3, *view_, *menu_, settingsFile_, *model_, *best_)),
      sizer_(new DisplaySizer(*this, *placement_, *menu_->mSize, settingsFile_,
                              [this](TwipScale scale) { ApplyScale(scale); })) {
  setObjectName(QStringLiteral("Form1"));
  SetAccessibleRole(*this, QAccessible::Window);
  setWindowTitle(Utf8Text(facts::kGameName));
  setWindowIcon(AppIcon());
  // In twips, as the window was drawn up; the pixels follow the display size.
  layout_.SetFont(this, ControlFont());
  layout_.Place(Label1, {0, 0, 5055, 255});
  layout_.Place(Text1, {0, 240, 1095, 270});
  // A caption longer than 解答 (English's "Answer") takes what it needs from the countdown's
  // label beside it, the window keeping its size.
  const int answerCaption =
      (QFontMetrics(ControlFont()).horizontalAdvance(Label2->text()) + 4) * facts::kTwipsPerPixel;
  const int widened = std::max(0, answerCaption - 615);
  layout_.Place(Label2, {0, 600, 615 + widened, 255});
  layout_.Place(Label3, {600 + widened, 600, 2295 - widened, 375});
  layout_.Place(Text2, {0, 960, 2895, 270});
  layout_.Place(Command1, {0, 1320, 1095, 375});
  layout_.Place(Command2, {2040, 1320, 855, 375});
  layout_.Move(keypad_, {3120, 480});  // the keypad sizes itself
  setFixedSize(WindowSize());

  // A screen reader names each box as the player would: the question and the answer.
  Text1->setAccessibleName(tr("問題"));
  Label2->setBuddy(Text2);
  Label3->setAccessibleName(tr("タイムアタック"));

  Text1->setReadOnly(true);
  // The digits box comes first in the Tab order, so a screen reader's player can go back to the
  // question and read it digit by digit; the focus still starts in the answer box.
  Text1->setFocusPolicy(Qt::StrongFocus);
  Text1->setToolTip(tr("F2キーで問題をもう一度読み上げます"));

  // The countdown label is the one control whose right press does reach the window.
  Label3->setAttribute(Qt::WA_NoMousePropagation, false);
  layout_.SetFont(Label3, GothicFont(12, true));

  Text2->setMaxLength(std::numeric_limits<int>::max());
  // An answer is digits and signs: a Japanese input method left switched on types them
  // straight in, with no composing to confirm, and what still comes in full width (a paste,
  // a drop, an input method's commit) is turned into the ASCII an answer is written in.
  Text2->setAttribute(Qt::WA_InputMethodEnabled, false);
  KeepAnswerHalfWidth(*Text2);

  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Command1);
  setTabOrder(Command1, Command2);
  setTabOrder(Command2, Picture1(0));
  for (int key = 1; key < kKeyCount; ++key) setTabOrder(Picture1(key - 1), Picture1(key));

  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  // A coarse timer may fire up to 5% late on every tick; the attack must last its whole length.
  Timer1->setTimerType(Qt::PreciseTimer);

  connect(Command1, &QPushButton::clicked, this, &Form1::Check);
  connect(Text2, &QLineEdit::returnPressed, this, &Form1::Check);
  connect(Command2, &QPushButton::clicked, this, &Form1::Next);
  connect(keypad_, &Keypad::keyReleased, this, &Form1::KeypadAction);
  connect(Timer1, &QTimer::timeout, this, &Form1::TimeAttackTick);
  // What the model tells, shown; the ways of playing start from the menu in PlayModes.
  connect(model_, &PlayModel::questionDealt, this, &Form1::ShowQuestion);
  connect(model_, &PlayModel::checkJudged, this, &Form1::ShowVerdict);
  connect(model_, &PlayModel::checkDone, this, &Form1::ShowNextNote);
  connect(model_, &PlayModel::countdownStep, this, &Form1::Apply);
  connect(model_, &PlayModel::wayStarted, this, &Form1::ShowNextNote);
  connect(menu_.get(), &MenuWindow::answerRequested, session_, &PlaySession::ShowExampleAnswer);
  connect(menu_.get(), &MenuWindow::hintRequested, session_, &PlaySession::ShowNextHint);
  connect(menu_.get(), &MenuWindow::nextRequested, this, &Form1::Next);
  connect(session_, &PlaySession::dealRequested, this, &Form1::Next);
  connect(menu_.get(), &MenuWindow::statisticsRequested, session_, &PlaySession::OpenStatistics);
  connect(menu_.get(), &MenuWindow::mapRequested, session_, &PlaySession::OpenQuestionMap);
  // The menu's best count is never below the best recorded, which the store tells.
  connect(menu_->mpop, &QMenu::aboutToShow, session_, &PlaySession::Records);
  connect(best_, &BestCount::Changed, menu_.get(), &MenuWindow::ShowBestCount);
  // Another copy of the game may have stored a better count since this one started.
  connect(menu_->mpop, &QMenu::aboutToShow, best_, &BestCount::Refresh);
  // The game has no menu bar: until its menu has been opened once, the empty answer box tells a
  // new player where it is.
  Text2->setPlaceholderText(tr("メニューは右クリックか F10"));
  connect(menu_->mpop, &QMenu::aboutToShow, Text2, [this] { Text2->setPlaceholderText({}); });
  new CaretRest(this);
  new MenuKeys(this, {Label3}, [this](const QPoint& at) { speech_->OpenMenuFromKeys(at); });
#if QT_CONFIG(sessionmanager)
  // Before a logout the session manager asks for everything worth keeping; the logout may
  // still be cancelled, so the game goes on.
  connect(qApp, &QGuiApplication::commitDataRequest, this, &Form1::WriteSettings);
#endif

  Open();
}

Form1::~Form1() = default;

KeyButton* Form1::Picture1(int index) const { return keypad_->Key(index); }

PuzzleState& Form1::State() { return model_->State(); }

const PuzzleState& Form1::State() const { return model_->Game().State(); }

PlayModes& Form1::Modes() const { return session_->Modes(); }

GameRecords* Form1::Records() { return session_->Records(); }

void Form1::Open() {
  Label1->setText(InstructionText());
  // Placed at the size it is drawn at, so a window restored beside a screen's edge stays on it.
  sizer_->Load();
  const SettingsRecord stored = LoadSettings(settingsFile_);
  placement_->Place(stored);
  best_->Load(stored);
  Text1->setText(Utf8Text(QuestionDigits(State())));  // the model's first
  Text2->clear();
  Text2->setFocus();
}

void Form1::WriteSettings() {
  if (!SaveNow(waits_.patience)) saveLater_->RetrySoon();
}

bool Form1::SaveNow(std::chrono::milliseconds patience) {
  SettingsRecord record;
  placement_->FillPosition(record, settingsFile_);
  return best_->Save(record, patience);
}

void Form1::Check() {
  // Once: a pasted answer may be a hundred megabytes.
  const std::string answer = Text2->text().toStdString();
  model_->Check(answer);
}

void Form1::ShowVerdict(std::string_view /*answer*/, const CheckOutcome& outcome) {
  Label1->setText(VerdictText(outcome.verdict));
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
  // and the control it moved to must not cut off the verdict. The way of playing hears of the
  // check after this: the fifth of today's five solved opens its result over the verdict.
  speech_->Say(Label1->text());
}

void Form1::ShowNextNote() {
  const QString note = session_->NextNote();
  Command2->setToolTip(note);
  Command2->setAccessibleDescription(note);
}

void Form1::Next() { model_->Deal(); }

void Form1::ShowQuestion(const Dealt& dealt) {
  Text1->setText(Utf8Text(dealt.digits));
  Text2->clear();
  Label1->setText(InstructionText());
  Text2->setFocus();
  // Heard after the answer box the focus lands in.
  speech_->QuestionDealt(session_->Lead());
  ShowNextNote();
}

void Form1::KeypadAction(int key) {
  PuzzleState& state = State();
  state.C_POS = AnswerCaret(*Text2);
  if (key == kKeyCheck) {
    Check();
  } else {
    EditAnswer(*Text2, state.C_POS, key);
  }
}

void Form1::StartTimeAttack() { Modes().StartTimeAttack(); }

void Form1::TimeAttackTick() { model_->Tick(); }

void Form1::KeepRecords(std::filesystem::path file) {
  KeepRecords(std::move(file), records::kDefaultBusyTimeout);
}

void Form1::KeepRecords(std::filesystem::path file, std::chrono::milliseconds busyWait) {
  session_->KeepRecords(std::move(file), busyWait);
}

void Form1::Apply(const TimeAttackStep& step) {
  if (step.clearQuestionAndAnswer) {
    Text1->clear();
    Text2->clear();
  }
  if (step.question) Text1->setText(Utf8Text(*step.question));
  view_->Show(step);
  if (step.label) speech_->Countdown(AttackLabelText(*step.label), State().TA);
  if (step.newBest && !best_->StoreNew(*step.newBest, waits_.patience)) saveLater_->RetrySoon();
}

void Form1::ApplyScale(TwipScale scale) {
  layout_.Apply(scale);
  // The other windows, and the boxes Qt opens, at the same size.
  SetDisplayLook(scale);
  keypad_->SetScale(scale);
  setFixedSize(scale.WindowSize());
  menu_->SetScale(scale);
}

void Form1::WriteClosingSettings() {
  saveLater_->Stop();
  SettingsRecord record;
  placement_->FillPosition(record, settingsFile_);
  // Gone from the screen first: a save that waits for another copy of the game must not look
  // like a window that hangs.
  hide();
  if (!best_->Save(record, waits_.closingPatience)) SayNotSaved(settingsFile_);
}

void Form1::SetSaveWaits(const SaveWaits& waits) {
  waits_ = waits;
  saveLater_->SetWaits(waits);
}

void Form1::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    Menu().Popup(event->globalPosition().toPoint());
    return;
  }
  QWidget::mousePressEvent(event);
}

}  // namespace zunoria
