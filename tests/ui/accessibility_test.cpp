// The window as a screen reader sees it through Qt's accessibility interfaces: the controls'
// roles and names, a question solved by the keys' press actions alone, the verdict read back and
// the focus following it, and the countdown's text.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "game/messages.h"
#include "ui/announcer.h"
#include "ui/key_button.h"
#include "window_test_support.h"

namespace zunoria {
namespace {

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

 private:
  QAccessibleInterface* Window() { return Accessible(form_.get()); }

  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Form1> form_;
};

void AccessibilityTest::init() {
  settings_ = std::make_unique<SettingsFile>();
  form_ = std::make_unique<Form1>(settings_->Path());
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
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
  QAccessibleInterface* announcer = Accessible(form_->findChild<Announcer*>());
  QVERIFY(announcer);
  QCOMPARE(announcer->role(), QAccessible::Notification);
  QCOMPARE(announcer->text(QAccessible::Name), verdict->text(QAccessible::Name));
  QWidget* focus = correct ? static_cast<QWidget*>(form_->Command2) : form_->Text2;
  if (correct) {
    QCOMPARE(verdict->text(QAccessible::Name), Utf8(kVerdictCorrect));
  } else {
    QVERIFY(verdict->text(QAccessible::Name).startsWith(Utf8(kVerdictWrongPrefix)));
  }
  QTRY_VERIFY(Accessible(focus)->state().focused);
  QCOMPARE(QApplication::focusWidget(), focus);
}

// Each step of the countdown is the label's description, and what is announced, under a name
// that stays.
void AccessibilityTest::countdownShowsItsText() {
  QAccessibleInterface* label = Accessible(form_->Label3);
  QAccessibleInterface* announcer = Accessible(form_->findChild<Announcer*>());
  form_->StartTimeAttack();
  form_->Timer1->stop();  // the steps are taken here, one by one
  QStringList described;
  QStringList announced;
  for (int tick = 0; tick < 63; ++tick) {
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral(u"タイムアタック"));
    QCOMPARE(label->text(QAccessible::Description), form_->Label3->text());
    described.append(label->text(QAccessible::Description));
    announced.append(announcer->text(QAccessible::Name));
    form_->TimeAttackTick();
  }
  QCOMPARE(label->text(QAccessible::Description), QStringLiteral(u"0問正解しました"));
  QCOMPARE(announcer->text(QAccessible::Name), QStringLiteral(u"0問正解しました"));
  QCOMPARE(described.mid(0, 5), (QStringList{"3", "2", "1", "60", "59"}));
  QCOMPARE(described.last(), QStringLiteral("1"));
  QCOMPARE(announced, described);
}

// After Next the focus is back in the empty answer box; the new digits are announced, one by one.
void AccessibilityTest::nextAnnouncesTheNewQuestion() {
  QAccessibleInterface* announcer = Accessible(form_->findChild<Announcer*>());
  for (int round = 0; round < 3; ++round) {
    form_->Next();
    const QString digits = form_->Text1->text();
    QCOMPARE(digits.size(), 4);
    QCOMPARE(announcer->text(QAccessible::Name),
             QStringLiteral(u"問題 %1 %2 %3 %4").arg(digits[0], digits[1], digits[2], digits[3]));
    QVERIFY(Accessible(form_->Text2)->state().focused);
  }
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::AccessibilityTest)
#include "accessibility_test.moc"
