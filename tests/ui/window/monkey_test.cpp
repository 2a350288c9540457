// The monkey: seeded random streams of clicks, keys, pastes, menu choices and time-attack ticks
// on the real window, with the game's invariants checked after every event. The seed, printed,
// also deals the questions; ZUNORIA_MONKEY_SEED=<seed> plays that one stream on the same
// questions again in place of the usual two, ZUNORIA_MONKEY_SEED=random a new one, and
// ZUNORIA_MONKEY_EVENTS=<n> sets the length of each.
#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/closing_step.h"
#include "game/puzzle_state.h"
#include "game/solver.h"
#include "settings/settings_record.h"
#include "tests/ui/window/monkey_invariants.h"
#include "tests/ui/window_test_support.h"
#include "ui/keypad/key_button.h"
#include "ui/menu/menu_window.h"
#include "ui/play/play_model.h"
#include "ui/play/play_modes.h"

namespace zunoria {
namespace {

using testing::EndsTheProgram;
using testing::SettingsFile;

// Two streams, each a test of its own that runs beside the other.
constexpr quint64 kDefaultSeeds[] = {20261220, 20270102};
constexpr int kDefaultEvents = 10000;

std::vector<quint64> Seeds() {
  const QByteArray value = qgetenv("ZUNORIA_MONKEY_SEED");
  if (value.isEmpty()) return {std::begin(kDefaultSeeds), std::end(kDefaultSeeds)};
  if (value == "random") {
    return {static_cast<quint64>(std::chrono::system_clock::now().time_since_epoch().count())};
  }
  return {value.toULongLong()};
}

int EventCount() {
  bool ok = false;
  const int count = qEnvironmentVariableIntValue("ZUNORIA_MONKEY_EVENTS", &ok);
  return ok && count > 0 ? count : kDefaultEvents;
}

// What the player types: mostly the game's alphabet, now and then anything else a keyboard or
// an input method can send, with characters of two UTF-16 units and combining marks.
const QStringList kAlphabet = {"0", "1", "2", "3", "4", "5", "6", "7", "8",
                               "9", "+", "-", "*", "/", "(", ")", " "};
const QStringList kBeyond = {".",
                             "x",
                             "=",
                             "a",
                             QStringLiteral(u"é"),
                             "e\u0301",
                             "\u0301",
                             "\u200d",
                             "\t",
                             QStringLiteral(u"😀"),
                             "\U00020BB7",
                             QStringLiteral(u"７"),
                             QStringLiteral(u"＋"),
                             QStringLiteral(u"🇯🇵"),
                             QStringLiteral(u"👍🏽"),
                             "%",
                             "^",
                             "e",
                             "1e1",
                             "\u00a0"};

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
const std::vector<Key> kKeys = {
    {Qt::Key_Return, {}},
    {Qt::Key_Enter, {}},
    {Qt::Key_Tab, {}},
    {Qt::Key_Backtab, {}},
    {Qt::Key_Backspace, {}},
    {Qt::Key_Delete, {}},
    {Qt::Key_Left, {}},
    {Qt::Key_Right, {}},
    {Qt::Key_Home, {}},
    {Qt::Key_End, {}},
    {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},
    {Qt::Key_Escape, {}},
    {Qt::Key_Space, {}},
    {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Right, Qt::ShiftModifier},
    {Qt::Key_Home, Qt::ShiftModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Insert, {}},
    {Qt::Key_F1, {}},
};

// Drives the window with one random event at a time, as a player would: through the window
// system, so modal dialogs block the main window and popups take the mouse.
class Monkey {
 public:
  Monkey(Form1& form, quint64 seed) : form_(form), seed_(seed) {}

  // Event number `index` of the stream. Each event draws from a generator of its own, so the
  // stream stays the same when the game answers differently: its timer ticks when the wall
  // clock says so.
  void Step(int index);
  int HeldKey() const { return held_; }
  // The last events, for the failure message.
  QString Recent() const;
  // Something the last event did that no game may do; empty when nothing.
  const QString& Violation() const { return violation_; }
  const std::map<QString, int>& Counts() const { return counts_; }
  // Lets go of a held key and closes any dialog, as a player does before Exit.
  void Finish();

 private:
  int Uniform(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  bool Chance(int percent) { return Uniform(100) < percent; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Uniform(static_cast<int>(items.size())))];
  }
  const QString& Pick(const QStringList& items) { return items[Uniform(int(items.size()))]; }

  void Note(const QString& kind, const QString& detail);
  QWidget* OpenDialog() const { return QApplication::activeModalWidget(); }
  // A control of the main window, or now and then of the open dialog, and a point inside it.
  std::pair<QWidget*, QPoint> Target();
  QPoint PointIn(const QWidget* widget);
  QWindow* KeyWindow() const;
  void TypeText(const QString& text);

  void Click(Qt::MouseButton button);
  void DoubleClick();
  void RightClick();
  void PressKey();
  void ReleaseKey();
  void PressKeyboardKey();
  void Type();
  void Paste();
  void Answer();
  void Tick();
  void ChooseFromMenu();
  void CloseDialog();
  void MoveMouse();

  Form1& form_;
  const quint64 seed_;
  std::mt19937_64 random_;
  int held_ = -1;
  Qt::MouseButton heldButton_ = Qt::NoButton;
  std::deque<QString> recent_;
  std::map<QString, int> counts_;
  QString violation_;
};

void Monkey::Note(const QString& kind, const QString& detail) {
  ++counts_[kind];
  recent_.push_back(kind + ": " + detail);
  if (recent_.size() > 15) recent_.pop_front();
}

QString Monkey::Recent() const {
  QString text;
  for (const QString& event : recent_) text += "\n    " + event;
  return text;
}

QPoint Monkey::PointIn(const QWidget* widget) {
  // Label1 reaches past the window's right edge; only its visible part can be hit.
  QRect area = widget->rect() &
               QRect(widget->mapFrom(widget->window(), QPoint(0, 0)), widget->window()->size());
  if (area.isEmpty()) area = QRect(0, 0, 1, 1);
  return {area.left() + Uniform(area.width()), area.top() + Uniform(area.height())};
}

std::pair<QWidget*, QPoint> Monkey::Target() {
  if (QWidget* dialog = OpenDialog(); dialog && Chance(50)) {
    const QList<QWidget*> parts = dialog->findChildren<QWidget*>();
    QWidget* part = parts.isEmpty() || Chance(30) ? dialog : parts[Uniform(int(parts.size()))];
    if (part->isVisible()) return {part, PointIn(part)};
    return {dialog, PointIn(dialog)};
  }
  std::vector<QWidget*> controls = {&form_,       form_.Label1, form_.Text1,    form_.Label2,
                                    form_.Label3, form_.Text2,  form_.Command1, form_.Command2};
  for (int key = 0; key < 20; ++key) controls.push_back(form_.Picture1(key));
  QWidget* control = Pick(controls);
  return {control, PointIn(control)};
}

// The keyboard goes to the open dialog, as a window manager gives a modal dialog the focus;
// else to the active window, or to the main window when the platform has none active.
QWindow* Monkey::KeyWindow() const {
  if (QWidget* dialog = OpenDialog()) return dialog->windowHandle();
  QWindow* window = QGuiApplication::focusWindow();
  return window ? window : form_.windowHandle();
}

void Monkey::TypeText(const QString& text) {
  const Qt::Key code = text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7f
                           ? Qt::Key(text[0].toUpper().unicode())
                           : Qt::Key_unknown;
  QTest::sendKeyEvent(QTest::Click, KeyWindow(), code, text, Qt::NoModifier);
}

// Where an event goes, named before the event can close a dialog and delete its target.
QString Place(const QWidget* widget, const QPoint& point) {
  return QStringLiteral("%1 at %2,%3").arg(widget->objectName()).arg(point.x()).arg(point.y());
}

void Monkey::Click(Qt::MouseButton button) {
  const auto [widget, point] = Target();
  const QString place = Place(widget, point);
  QTest::mouseClick(widget, button, {}, point);
  Note(button == Qt::LeftButton ? "click" : "middle click", place);
}

void Monkey::DoubleClick() {
  const auto [widget, point] = Target();
  const QString place = Place(widget, point);
  QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
  Note("double click", place);
}

void Monkey::RightClick() {
  const auto [target, point] = Target();
  const QPointer<QWidget> widget = target;
  const QString place = Place(target, point);
  const bool blocked = OpenDialog() != nullptr;
  const bool inMainWindow = target->window() == &form_;
  QWidget* under = inMainWindow ? form_.childAt(target->mapTo(&form_, point)) : nullptr;
  QTest::mousePress(target, Qt::RightButton, {}, point);
  QWidget* popup = QApplication::activePopupWidget();
  QString opened = popup ? popup->objectName() : QString();
  // The game's menu opens on the window's background and on the countdown label only; the
  // answer and digits boxes have the toolkit's own editing menu.
  const bool mayOpenGameMenu =
      !blocked && inMainWindow && (under == nullptr || under == form_.Label3);
  const bool mayOpenEditMenu =
      !blocked && inMainWindow && (under == form_.Text1 || under == form_.Text2);
  if (popup == form_.Menu().mpop ? !mayOpenGameMenu
                                 : popup && !(mayOpenEditMenu && qobject_cast<QMenu*>(popup))) {
    violation_ = QStringLiteral("a right press on %1 opened the popup \"%2\"")
                     .arg(under ? under->objectName() : place, opened);
  }
  if (!popup && mayOpenGameMenu) violation_ = "a right press on the background opened no menu";
  // Now and then the player chooses from the popup, never Exit: that ends the run.
  QAction* chosen = nullptr;
  if (auto* menu = qobject_cast<QMenu*>(popup); menu && Chance(40)) {
    std::vector<QAction*> items;
    for (QAction* item : menu->actions()) {
      if (item->isEnabled() && !item->isSeparator() && !item->menu() && item != form_.Menu().mend) {
        items.push_back(item);
      }
    }
    if (!items.empty()) chosen = Pick(items);
  }
  while (QWidget* open = QApplication::activePopupWidget()) open->close();
  if (chosen) {
    opened += " and chose " + chosen->text();
    chosen->trigger();
  }
  // The press may have closed a dialog; the button then goes up over the main window.
  QTest::mouseRelease(widget ? widget.data() : &form_, Qt::RightButton, {},
                      widget ? point : QPoint(1, 1));
  Note("right click", opened.isEmpty() ? place : place + ", opened " + opened);
}

void Monkey::PressKey() {
  const int aimed = Uniform(20);
  const Qt::MouseButton button = Pick(std::vector<Qt::MouseButton>{
      Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
  const QPoint point = PointIn(form_.Picture1(aimed));
  // Neighbouring keys overlap by a pixel, where the later key lies on top.
  const QWidget* under = form_.childAt(form_.Picture1(aimed)->mapTo(&form_, point));
  const int key = under ? under->property("Index").toInt() : aimed;
  const bool blocked = OpenDialog() != nullptr;
  QTest::mousePress(form_.Picture1(aimed), button, {}, point);
  if (!blocked) {
    held_ = key;
    heldButton_ = button;
  } else {
    // Nothing took the press; the button goes up at once.
    QTest::mouseRelease(form_.Picture1(aimed), button, {}, point);
  }
  Note("key press", QStringLiteral("key %1%2").arg(key).arg(blocked ? " (blocked)" : ""));
}

void Monkey::ReleaseKey() {
  // The release belongs to the held key wherever the pointer has gone.
  std::vector<QWidget*> places = {form_.Picture1(held_), form_.Text2, form_.Command1, &form_};
  for (int key = 0; key < 20; ++key) places.push_back(form_.Picture1(key));
  QWidget* place = Pick(places);
  QTest::mouseRelease(place, heldButton_, {}, PointIn(place));
  Note("key release", QStringLiteral("key %1 over %2").arg(held_).arg(place->objectName()));
  held_ = -1;
  heldButton_ = Qt::NoButton;
}

void Monkey::PressKeyboardKey() {
  const Key& key = Pick(kKeys);
  QTest::keyClick(KeyWindow(), key.key, key.modifiers);
  Note("keyboard", QKeySequence(key.key | key.modifiers).toString());
}

void Monkey::Type() {
  const QString& text = Chance(85) ? Pick(kAlphabet) : Pick(kBeyond);
  TypeText(text);
  Note("type", "\"" + text + "\"");
}

void Monkey::Paste() {
  QString text;
  const int length = Chance(90) ? Uniform(40) : Uniform(5000);
  while (text.size() < length) text += Chance(80) ? Pick(kAlphabet) : Pick(kBeyond);
  QApplication::clipboard()->setText(text);
  QTest::keyClick(KeyWindow(), Qt::Key_V, Qt::ControlModifier);
  Note("paste", QStringLiteral("%1 characters").arg(text.size()));
}

// The question's four digits in a random order with random operators, now and then a pair of
// parentheses: right, wrong or with a remainder; or one of the solver's answers.
void Monkey::Answer() {
  const QString digits = form_.Text1->text();
  if (digits.isEmpty()) return Type();
  QString answer;
  if (Chance(50)) {
    const std::vector<std::string> answers = FindAnswers(form_.State());
    if (answers.empty()) return Type();
    answer = QString::fromStdString(Pick(answers));
  } else {
    std::vector<int> order = {0, 1, 2, 3};
    std::shuffle(order.begin(), order.end(), random_);
    const int open = Uniform(4);
    const int close = open + Uniform(4 - open);
    for (int i = 0; i < 4; ++i) {
      if (i > 0) answer += Pick(QStringList{"+", "-", "*", "/"});
      if (i == open && close > open) answer += "(";
      answer += digits[order[static_cast<std::size_t>(i)]];
      if (i == close && close > open) answer += ")";
    }
  }
  QTest::mouseClick(form_.Text2, Qt::LeftButton, {}, PointIn(form_.Text2));
  QTest::keyClick(KeyWindow(), Qt::Key_A, Qt::ControlModifier);
  for (QChar ch : answer) TypeText(QString(ch));
  QTest::keyClick(KeyWindow(), Qt::Key_Return);
  Note("answer", answer);
}

void Monkey::Tick() {
  // Ticks come only from the running clock.
  if (!form_.Timer1->isActive()) return PressKeyboardKey();
  form_.TimeAttackTick();
  Note("tick", QString::number(form_.State().TA));
}

void Monkey::ChooseFromMenu() {
  // The menu opens only on a right press in the main window, which a dialog blocks.
  if (OpenDialog()) return CloseDialog();
  MenuWindow& menu = form_.Menu();
  QAction* item =
      Pick(std::vector<QAction*>{menu.mTimeA, menu.t, menu.mHint, menu.mAnswer, menu.mver});
  if (!item->isEnabled()) return Type();
  item->trigger();
  Note(OpenDialog() ? "menu, dialog opened" : "menu", item->objectName());
}

void Monkey::CloseDialog() {
  QWidget* dialog = OpenDialog();
  if (!dialog) return Type();
  // The about box deletes itself when it closes.
  const QString name = dialog->objectName();
  QString how;
  switch (Uniform(4)) {
    case 0: {
      const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
      if (!buttons.isEmpty()) {
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
        how = "OK";
        break;
      }
      [[fallthrough]];
    }
    case 1:
      QTest::keyClick(KeyWindow(), Qt::Key_Return);
      how = "Enter";
      break;
    case 2:
      QTest::keyClick(KeyWindow(), Qt::Key_Escape);
      how = "Escape";
      break;
    default:
      dialog->close();
      how = "its close button";
      break;
  }
  Note("close dialog", name + " with " + how);
}

void Monkey::MoveMouse() {
  const auto [widget, point] = Target();
  const QString place = Place(widget, point);
  QTest::mouseMove(widget, point);
  Note("move", place);
}

// splitmix64: neighbouring event numbers give unrelated seeds.
quint64 EventSeed(quint64 seed, int index) {
  quint64 z = seed + 0x9e3779b97f4a7c15ULL * (static_cast<quint64>(index) + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

void Monkey::Step(int index) {
  random_.seed(EventSeed(seed_, index));
  violation_.clear();
  if (held_ >= 0) {
    // While a key is held the mouse is busy; keys and the clock go on.
    const int roll = Uniform(100);
    if (roll < 40) {
      ReleaseKey();
    } else if (roll < 65) {
      Type();
    } else if (roll < 85) {
      PressKeyboardKey();
    } else {
      Tick();
    }
  } else {
    struct Choice {
      int weight;
      void (Monkey::*event)();
    };
    static const std::vector<Choice> kChoices = {
        {20, &Monkey::Type},          {14, &Monkey::PressKeyboardKey},
        {8, &Monkey::PressKey},       {4, &Monkey::RightClick},
        {3, &Monkey::DoubleClick},    {2, &Monkey::Answer},
        {4, &Monkey::Tick},           {1, &Monkey::Paste},
        {1, &Monkey::ChooseFromMenu}, {2, &Monkey::MoveMouse},
    };
    static const int kClickWeight = 22;
    static const int kDialogWeight = 12;
    int total = kClickWeight + 1 + kDialogWeight;
    for (const Choice& choice : kChoices) total += choice.weight;
    int roll = Uniform(total);
    if ((roll -= kClickWeight) < 0) {
      Click(Qt::LeftButton);
    } else if ((roll -= 1) < 0) {
      Click(Qt::MiddleButton);
    } else if ((roll -= kDialogWeight) < 0) {
      if (OpenDialog()) {
        CloseDialog();
      } else {
        Click(Qt::LeftButton);
      }
    } else {
      for (const Choice& choice : kChoices) {
        if ((roll -= choice.weight) < 0) {
          (this->*choice.event)();
          break;
        }
      }
    }
  }
  QCoreApplication::processEvents();
  // Dialogs and editing menus delete themselves once closed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Monkey::Finish() {
  if (held_ >= 0) ReleaseKey();
  while (QWidget* dialog = OpenDialog()) dialog->close();
  QCoreApplication::processEvents();
}

// What the window shows, for the failure message.
QString WindowState(Form1& form) {
  const PuzzleState& state = form.State();
  const QWidget* focus = QApplication::focusWidget();
  return QStringLiteral(
             "Text1 \"%1\", Text2 \"%2\" (%3 long, caret %4), Label1 \"%5\", "
             "Label3 \"%6\", TA %7, OK_CNT %8, MAX_CNT %9, focus %10")
      .arg(form.Text1->text(), form.Text2->text().left(60))
      .arg(form.Text2->text().size())
      .arg(form.Text2->cursorPosition())
      .arg(form.Label1->text(), form.Label3->text())
      .arg(state.TA)
      .arg(state.OK_CNT)
      .arg(state.MAX_CNT)
      .arg(focus ? focus->objectName() : QStringLiteral("none"));
}

// The offscreen platform names what it cannot do (grab the mouse, raise a window) on nearly
// every key press; the widgets do without. The rest goes on to the test log.
QtMessageHandler previousHandler = nullptr;
void QuietGrabWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1StringView("This plugin does not support "))) return;
  previousHandler(type, context, text);
}

// The first `count` questions a dealer seeded with seed deals, a repeat counted once.
QStringList QuestionsOf(quint64 seed, qsizetype count) {
  QuestionDealer dealer(seed);
  PuzzleState state;
  QStringList questions;
  while (questions.size() < count) {
    const QString question = QString::fromStdString(NewQuestion(state, dealer));
    if (questions.isEmpty() || question != questions.last()) questions.append(question);
  }
  return questions;
}

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void randomEventsKeepTheInvariants_data();
  void randomEventsKeepTheInvariants();
};

void MonkeyTest::randomEventsKeepTheInvariants_data() {
  QTest::addColumn<quint64>("seed");
  for (const quint64 seed : Seeds()) {
    QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
  }
}

void MonkeyTest::randomEventsKeepTheInvariants() {
  QFETCH(const quint64, seed);
  const int events = EventCount();
  qInfo("monkey seed %llu, %d events; replay with ZUNORIA_MONKEY_SEED=%llu", seed, events, seed);
  previousHandler = qInstallMessageHandler(QuietGrabWarnings);
  const auto restore = qScopeGuard([] { qInstallMessageHandler(previousHandler); });

  SettingsFile settings;
  Form1 form(settings.Path(), QuestionDealer(seed));
  ClosingStep closing(form);
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  Monkey monkey(form, seed);
  // Each question the dealer dealt, a repeat once; one event may deal two, as a double click on
  // Next does. Today's five and a question of the player's own come from elsewhere.
  QStringList questions = {form.Text1->text()};
  QObject::connect(form.Text1, &QLineEdit::textChanged, [&](const QString& digits) {
    if (!form.Model().Game().FromDealer()) return;
    if (!digits.isEmpty() && digits != questions.last()) questions.append(digits);
  });
  QElapsedTimer clock;
  clock.start();
  int attackStartedAt = -1;
  int attackEndedAt = -1;
  std::map<QString, int> verdicts;  // what the checks answered, counted when the line changed
  QString line = form.Label1->text();
  for (int event = 0; event < events; ++event) {
    const bool attackWasRunning = form.Timer1->isActive();
    monkey.Step(event);
    if (!attackWasRunning && form.Timer1->isActive()) attackStartedAt = event;
    if (attackWasRunning && !form.Timer1->isActive()) attackEndedAt = event;
    if (form.Label1->text() != line) {
      line = form.Label1->text();
      ++verdicts[line.section(QLatin1Char(':'), 0, 0)];
    }
    QString broken = monkey.Violation();
    if (broken.isEmpty()) broken = testing::BrokenInvariant(form, monkey.HeldKey());
    if (!broken.isEmpty()) {
      QFAIL(qPrintable(QStringLiteral("after event %1 of seed %2: %3\n  the window: %4"
                                      "\n  the last events:%5")
                           .arg(event)
                           .arg(seed)
                           .arg(broken, WindowState(form), monkey.Recent())));
    }
  }
  monkey.Finish();
  const QString broken = testing::BrokenInvariant(form, -1);
  QVERIFY2(broken.isEmpty(), qPrintable(broken));
  QString counts;
  for (const auto& [kind, count] : monkey.Counts())
    counts += QStringLiteral(" %1 %2,").arg(kind).arg(count);
  qInfo("%d events in %.1f s:%s", events, clock.elapsed() / 1000.0, qPrintable(counts));
  QString answered;
  for (const auto& [verdict, count] : verdicts)
    answered += QStringLiteral(" %1 %2,").arg(verdict).arg(count);
  qInfo("verdicts:%s", qPrintable(answered));
  qInfo("time attack from event %d to %d; best count %d", attackStartedAt, attackEndedAt,
        form.State().MAX_CNT);
  // The window showed the seed's questions in their order, so a replay meets them again.
  QCOMPARE(questions, QuestionsOf(seed, questions.size()));

  QVERIFY(EndsTheProgram([&form] { form.Menu().mend->trigger(); }));
  QCOMPARE(settings.Get(kXposKey), std::to_string(form.pos().x() * 15));
  QCOMPARE(settings.Get(kYposKey), std::to_string(form.pos().y() * 15));
  QCOMPARE(settings.Get(kMaxKey), std::to_string(form.State().MAX_CNT));
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::MonkeyTest)
#include "monkey_test.moc"
