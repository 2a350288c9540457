// The window as a screen reader sees it through Qt's accessibility interfaces: the controls'
// roles and names, a question solved by the keys' press actions alone, the verdict read back and
// the focus following it, the announcements heard, and the countdown's text.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "game/messages.h"
#include "info/app_info.h"
#include "tests/ui/window_test_support.h"
#include "ui/a11y/announcer.h"
#include "ui/dialogs/about_box.h"
#include "ui/keypad/key_button.h"
#include "ui/keypad/key_face.h"
#include "ui/menu/menu_window.h"

namespace zunoria {
namespace {

using testing::IsQuestion;
using testing::SetQuestion7231;
using testing::SettingsFile;
using testing::Utf8;

// The first object below root, depth first, with the role and the name.
QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role,
                           const QString& name) {
  if (!root) return nullptr;
  if (root->role() == role && root->text(QAccessible::Name) == name) return root;
  for (int i = 0; i < root->childCount(); ++i) {
    if (QAccessibleInterface* found = Find(root->child(i), role, name)) return found;
  }
  return nullptr;
}

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The notifications a screen reader has been shown so far, in the order they showed.
QList<QAccessibleInterface*> Shown(QWidget& window) {
  QList<QAccessibleInterface*> shown;
  for (Notice* notice : window.findChildren<Notice*>()) {
    QAccessibleInterface* accessible = Accessible(notice);
    if (notice->isVisible() && accessible->role() == QAccessible::Notification) {
      shown.append(accessible);
    }
  }
  return shown;
}

// What a screen reader has heard: each notification's name.
QStringList Heard(QWidget& window) {
  QStringList texts;
  for (QAccessibleInterface* notice : Shown(window)) texts.append(notice->text(QAccessible::Name));
  return texts;
}

QString SpokenQuestion(const QString& digits) {
  return QStringLiteral(u"問題 %1 %2 %3 %4").arg(digits[0], digits[1], digits[2], digits[3]);
}

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void names_data();
  void names();
  void answerBoxIsLabelledByItsCaption();
  void solveByPressActions_data();
  void solveByPressActions();
  void countdownShowsItsText();
  void nextAnnouncesTheNewQuestion();
  void openingAnnouncesTheInstructionAndTheQuestion();
  void f2SpeaksTheQuestionAgain();
  void announcementsMadeTogetherAreEachHeard_data();
  void announcementsMadeTogetherAreEachHeard();
  void twoFastPressActionsTypeTwice();
  void enterPressesAFocusedKey_data();
  void enterPressesAFocusedKey();
  void hintIsAnInformationDialog();
  void aboutBoxSpeaksItsWholeText();
  void menuFromTheKeyboardSpeaksItselfAndItsFirstItem();
  void menuFromTheKeyboardOpensNoSubmenu();

 private:
  QAccessibleInterface* Window() { return Accessible(form_.get()); }
  QStringList HeardTexts() { return Heard(*form_); }
  // What has been heard is done with; the next check starts from silence.
  void Forget() { qDeleteAll(form_->findChildren<Notice*>()); }

  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Form1> form_;
  QString opening_;  // what was heard as the window came up
};

void AccessibilityTest::init() {
  settings_ = std::make_unique<SettingsFile>();
  form_ = std::make_unique<Form1>(settings_->Path());
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  QTRY_COMPARE(Heard(*form_).size(), 1);
  opening_ = Heard(*form_).first();
  Forget();
}

void AccessibilityTest::cleanup() {
  form_.reset();
  settings_.reset();
}

void AccessibilityTest::names_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QAccessible::Role>("role");
  QTest::addColumn<QString>("name");
  QTest::newRow("Text1") << "Text1" << QAccessible::EditableText << QStringLiteral(u"問題");
  QTest::newRow("Text2") << "Text2" << QAccessible::EditableText << QStringLiteral(u"解答");
  QTest::newRow("Label3") << "Label3" << QAccessible::StaticText
                          << QStringLiteral(u"タイムアタック");
  QTest::newRow("Command1") << "Command1" << QAccessible::Button << QStringLiteral(u"チェック");
  QTest::newRow("Command2") << "Command2" << QAccessible::Button << QStringLiteral(u"次>");
}

// Found from the window down by role and name, as a screen reader finds them.
void AccessibilityTest::names() {
  QFETCH(QString, control);
  QFETCH(QAccessible::Role, role);
  QFETCH(QString, name);
  QAccessibleInterface* found = Find(Window(), role, name);
  QVERIFY(found);
  QCOMPARE(found->object()->objectName(), control);
}

void AccessibilityTest::answerBoxIsLabelledByItsCaption() {
  const auto labels = Accessible(form_->Text2)->relations(QAccessible::Label);
  QCOMPARE(labels.size(), 1);
  QCOMPARE(labels.first().first->object(), form_->Label2);
  QVERIFY(Accessible(form_->Text1)->relations(QAccessible::Label).isEmpty());
}

void AccessibilityTest::solveByPressActions_data() {
  QTest::addColumn<QStringList>("keys");  // the keys' accessible names, pressed in turn
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("correct");
  QTest::newRow("right answer") << QStringList{"7", "*", "2", "-", "3", "-", "1", "="} << "7*2-3-1"
                                << true;
  // Typed, taken back with Del and the arrows, typed again.
  QTest::newRow("edited into the right answer") << QStringList{"(",
                                                               "7",
                                                               "+",
                                                               QStringLiteral(u"左"),
                                                               QStringLiteral(u"削除"),
                                                               "*",
                                                               "2",
                                                               QStringLiteral(u"右"),
                                                               "-",
                                                               "3",
                                                               "-",
                                                               "1",
                                                               ")",
                                                               "="}
                                                << "(7*2-3-1)" << true;
  QTest::newRow("wrong answer") << QStringList{"7", "+", "2", "+", "3", "+", "1", "="} << "7+2+3+1"
                                << false;
}

// The player hears the question, presses the keys through their press action alone and reads
// the verdict back; the focus moves as a click would move it.
void AccessibilityTest::solveByPressActions() {
  QFETCH(QStringList, keys);
  QFETCH(QString, answer);
  QFETCH(bool, correct);
  SetQuestion7231(*form_);
  QAccessibleInterface* question = Find(Window(), QAccessible::EditableText, u"問題"_qs);
  QVERIFY(question);
  QCOMPARE(question->text(QAccessible::Value), QStringLiteral("7231"));
  QAccessibleInterface* answerBox = Accessible(form_->Text2);
  // A screen reader's player has tabbed onto the keypad.
  form_->Picture1(0)->setFocus();
  QVERIFY(Accessible(form_->Picture1(0))->state().focused);

  for (const QString& name : keys) {
    QAccessibleInterface* key = Find(Window(), QAccessible::Button, name);
    QVERIFY2(key, qPrintable(name));
    QVERIFY(qobject_cast<KeyButton*>(key->object()));
    QAccessibleActionInterface* actions = key->actionInterface();
    QVERIFY(actions);
    QSignalSpy clicks(qobject_cast<KeyButton*>(key->object()), &QAbstractButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicks.count(), 1);
    // Each key works on the answer box, which takes the focus from the key; = hands it on.
    if (name != "=") QVERIFY(answerBox->state().focused);
  }
  QCOMPARE(answerBox->text(QAccessible::Value), answer);

  QAccessibleInterface* verdict = Accessible(form_->Label1);
  QTRY_COMPARE(HeardTexts(), QStringList(verdict->text(QAccessible::Name)));
  QWidget* focus = correct ? static_cast<QWidget*>(form_->Command2) : form_->Text2;
  if (correct) {
    QCOMPARE(verdict->text(QAccessible::Name), Utf8(kVerdictCorrect));
  } else {
    QVERIFY(verdict->text(QAccessible::Name).startsWith(Utf8(kVerdictWrongPrefix)));
  }
  QTRY_VERIFY(Accessible(focus)->state().focused);
  QCOMPARE(QApplication::focusWidget(), focus);
}

// Each second of the countdown is the label's description under a name that stays; only the
// lead-in, the minute's start with its question, its half, its last ten and five to one, and the
// result are announced, so the player can play over them.
void AccessibilityTest::countdownShowsItsText() {
  QAccessibleInterface* label = Accessible(form_->Label3);
  form_->StartTimeAttack();
  form_->Timer1->stop();  // the steps are taken here, one by one
  QStringList described;
  QString firstQuestion;
  using testing::kAttackTicks;
  using testing::kAttackTimed;
  constexpr int kLeadIn = kAttackTicks - kAttackTimed;
  for (int tick = 0; tick < kAttackTicks; ++tick) {
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral(u"タイムアタック"));
    QCOMPARE(label->text(QAccessible::Description), form_->Label3->text());
    described.append(label->text(QAccessible::Description));
    form_->TimeAttackTick();
    if (tick == kLeadIn - 1) firstQuestion = form_->Text1->text();
  }
  QCOMPARE(label->text(QAccessible::Description), QStringLiteral(u"0問正解しました"));
  QCOMPARE(described.size(), kAttackTicks);
  for (int k = kLeadIn; k < kAttackTicks; ++k) {
    QCOMPARE(described[k], QString::number(kAttackTicks - k));
  }
  QVERIFY(IsQuestion(firstQuestion));
  QStringList marks;
  for (int second = kLeadIn; second > 0; --second) marks.append(QString::number(second));
  marks.append(QString::number(kAttackTimed) + u"。"_qs + SpokenQuestion(firstQuestion));
  for (const int mark : {kAttackTimed / 2, 10, 5, 4, 3, 2, 1}) marks.append(QString::number(mark));
  marks.append(u"0問正解しました"_qs);
  QTRY_COMPARE(HeardTexts().size(), marks.size());
  QCOMPARE(HeardTexts(), marks);
}

// After Next the focus is back in the empty answer box; the new digits are announced, one by one.
void AccessibilityTest::nextAnnouncesTheNewQuestion() {
  QStringList dealt;
  for (int round = 0; round < 3; ++round) {
    form_->Next();
    QCOMPARE(form_->Text1->text().size(), 4);
    dealt.append(SpokenQuestion(form_->Text1->text()));
    QVERIFY(Accessible(form_->Text2)->state().focused);
  }
  QTRY_COMPARE(HeardTexts(), dealt);
}

// As the window comes up, after the screen reader has spoken it and its focused control.
void AccessibilityTest::openingAnnouncesTheInstructionAndTheQuestion() {
  QCOMPARE(opening_, Utf8(kInstruction) + u"。"_qs + SpokenQuestion(form_->Text1->text()));
  // Once: a later activation says nothing.
  form_->Text2->setFocus();
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  QTest::qWait(300);
  QCOMPARE(HeardTexts(), QStringList());
}

// F2 from any control repeats the question; during the lead-in, when there is none, it is silent.
void AccessibilityTest::f2SpeaksTheQuestionAgain() {
  QVERIFY(form_->Text1->toolTip().contains(u"F2"_qs));
  const QString question = SpokenQuestion(form_->Text1->text());
  for (QWidget* control :
       {static_cast<QWidget*>(form_->Text2), static_cast<QWidget*>(form_->Text1),
        static_cast<QWidget*>(form_->Command2), static_cast<QWidget*>(form_->Picture1(5))}) {
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F2);
  }
  QTRY_COMPARE(HeardTexts(), QStringList(4, question));
  Forget();
  form_->StartTimeAttack();
  form_->Timer1->stop();
  QTest::keyClick(form_->Text2, Qt::Key_F2);
  QTest::qWait(300);
  QCOMPARE(HeardTexts(), QStringList("3"));
}

void AccessibilityTest::announcementsMadeTogetherAreEachHeard_data() {
  QTest::addColumn<QStringList>("texts");
  QTest::newRow("a verdict and the next question") << QStringList{u"正解"_qs, u"問題 9 5 6 4"_qs};
  QTest::newRow("the same verdict twice")
      << QStringList{u"不正解:演算式が誤っています"_qs, u"不正解:演算式が誤っています"_qs};
  QTest::newRow("three at once") << QStringList{u"正解"_qs, u"10"_qs, u"問題 1 2 3 4"_qs};
}

// Made one after another with no turn of the event loop between, each is heard, in order, as a
// notification of its own that keeps its own text after the next ones have shown: none renames
// another before it is read.
void AccessibilityTest::announcementsMadeTogetherAreEachHeard() {
  QFETCH(QStringList, texts);
  auto* announcer = form_->findChild<Announcer*>();
  QVERIFY(announcer);
  for (const QString& text : texts) announcer->Announce(text);
  QTRY_COMPARE(HeardTexts(), texts);
}

// A screen reader's presses come as fast as it likes; each types its character at once. Two
// presses with no turn of the event loop between come within any click animation, however slow
// the machine.
void AccessibilityTest::twoFastPressActionsTypeTwice() {
  for (int key : {0, 13}) {  // 7 and (
    form_->Text2->clear();
    QAccessibleActionInterface* actions = Accessible(form_->Picture1(key))->actionInterface();
    QVERIFY(actions);
    const QChar character = form_->Picture1(key)->accessibleName()[0];
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(form_->Text2->text(), QString(character));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(form_->Text2->text(), QString(2, character));
    QTest::qWait(200);  // and no more come later
    QCOMPARE(form_->Text2->text(), QString(2, character));
  }
}

void AccessibilityTest::enterPressesAFocusedKey_data() {
  QTest::addColumn<int>("enter");
  QTest::newRow("Return") << static_cast<int>(Qt::Key_Return);
  QTest::newRow("Enter on the number pad") << static_cast<int>(Qt::Key_Enter);
}

// Enter on a key reached with Tab presses it, as Space does; = checks the answer.
void AccessibilityTest::enterPressesAFocusedKey() {
  QFETCH(int, enter);
  const Qt::KeyboardModifiers modifiers =
      enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
  SetQuestion7231(*form_);
  const auto press = [&](int key, Qt::Key with, Qt::KeyboardModifiers withModifiers) {
    form_->Picture1(key)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->Picture1(key), with, withModifiers);
  };
  press(0, static_cast<Qt::Key>(enter), modifiers);  // 7
  press(4, Qt::Key_Space, Qt::NoModifier);           // 4
  press(0, static_cast<Qt::Key>(enter), modifiers);  // 7
  QCOMPARE(form_->Text2->text(), QStringLiteral("747"));
  form_->Text2->setText(QStringLiteral("7*2-3-1"));
  press(kKeyCheck, static_cast<Qt::Key>(enter), modifiers);
  QCOMPARE(form_->Label1->text(), Utf8(kVerdictCorrect));
}

// The hint and the example answers are heard as the information they are, not as a warning.
void AccessibilityTest::hintIsAnInformationDialog() {
  SetQuestion7231(*form_);
  for (QAction* item : {form_->Menu().mHint, form_->Menu().mAnswer}) {
    item->trigger();
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())));
    QCOMPARE(Accessible(box)->role(), QAccessible::Dialog);
    box->close();
    QTRY_VERIFY(!QApplication::activeModalWidget());
  }
}

// As it opens, after its title and button, the box's whole text is heard, the version with it.
void AccessibilityTest::aboutBoxSpeaksItsWholeText() {
  form_->Menu().mver->trigger();
  AboutBox* box = nullptr;
  QTRY_VERIFY((box = qobject_cast<AboutBox*>(QApplication::activeModalWidget())));
  QVERIFY(QTest::qWaitForWindowActive(box));
  const QString text =
      u"Zunoria, Version "_qs + QLatin1StringView(kVersion) + u", © 2026 The Zunoria Authors"_qs;
  QCOMPARE(box->Text(), text);
  QTRY_COMPARE(Heard(*box), QStringList(text));
  box->close();
}

// F10 opens the menu on its first item, after the menu has been announced.
void AccessibilityTest::menuFromTheKeyboardSpeaksItselfAndItsFirstItem() {
  QMenu* menu = form_->Menu().mpop;
  QTest::keyClick(form_->Text2, Qt::Key_F10);
  QTRY_VERIFY(menu->isVisible());
  QTRY_COMPARE(HeardTexts(), QStringList(u"メニュー"_qs));
  QTRY_COMPARE(menu->activeAction(), form_->Menu().mTimeA);
  QTest::keyClick(menu, Qt::Key_Escape);
  QTRY_VERIFY(!menu->isVisible());
  // Opened with the mouse, it stands on no item.
  Forget();
  form_->Menu().Popup(form_->mapToGlobal(QPoint(5, 5)));
  QTRY_VERIFY(menu->isVisible());
  QTest::qWait(300);
  QCOMPARE(menu->activeAction(), nullptr);
  QCOMPARE(HeardTexts(), QStringList());
  menu->close();
}

// During an attack the first item that can be chosen has a submenu (the best count). Standing on
// it must not open that submenu, or the arrow keys would move inside it instead of the menu.
void AccessibilityTest::menuFromTheKeyboardOpensNoSubmenu() {
  form_->StartTimeAttack();
  form_->Timer1->stop();
  QMenu* menu = form_->Menu().mpop;
  QTest::keyClick(form_->Text2, Qt::Key_F10);
  QTRY_VERIFY(menu->isVisible());
  QTRY_VERIFY(menu->activeAction() != nullptr);
  QAction* first = menu->activeAction();
  QVERIFY(first->isEnabled());
  QVERIFY(first->menu() != nullptr);
  QTest::qWait(400);
  QVERIFY(!first->menu()->isVisible());
  QTest::keyClick(menu, Qt::Key_Down);
  QVERIFY(menu->activeAction() != first);
  QVERIFY(!first->menu()->isVisible());
  QTest::keyClick(menu, Qt::Key_Escape);
  QTRY_VERIFY(!menu->isVisible());
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::AccessibilityTest)
#include "accessibility_test.moc"
