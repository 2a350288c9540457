// The popup menu, its keys and hints, and the about box.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include "app/closing_step.h"
#include "info/game_facts.h"
#include "settings/settings_record.h"
#include "tests/ui/window_test_support.h"
#include "ui/look/twips.h"
#include "ui/menu/menu_keys.h"
#include "ui/menu/menu_window.h"

namespace zunoria {
namespace {

using testing::SettingsFile;
using testing::Utf8;

void ClosePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

QStringList LabelTexts(const QWidget* box) {
  QStringList texts;
  for (const QLabel* label : box->findChildren<QLabel*>()) {
    texts.append(label->objectName() + QLatin1Char('=') + label->text());
  }
  return texts;
}

class MenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void menuItems();
  void rightPress_data();
  void rightPress();
  void menuKeys_data();
  void menuKeys();
  void menuHint_data();
  void menuHint();
  void answerBoxSaysWhereTheMenuIs();
  void aboutBox_data();
  void aboutBox();

 private:
  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Form1> form_;
};

void MenuTest::init() {
  settings_ = std::make_unique<SettingsFile>();
  // Values in a form the closing step does not write, so a write shows.
  settings_->Put(kXposKey, "1500.0");
  settings_->Put(kYposKey, "750.0");
  settings_->Put(kMaxKey, "3.0");
  form_ = std::make_unique<Form1>(settings_->Path());
  new ClosingStep(*form_);  // a child of the window, as in the game
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void MenuTest::cleanup() {
  ClosePopups();
  form_.reset();
  settings_.reset();
}

void MenuTest::menuItems() {
  MenuWindow& menu = form_->Menu();
  QCOMPARE(menu.objectName(), Utf8(facts::kMenuWindowName));
  QVERIFY(menu.isHidden());
  QCOMPARE(menu.mpop->objectName(), QStringLiteral("mpop"));
  QCOMPARE(menu.mpop->parentWidget(), &menu);

  QStringList names;
  QStringList captions;
  for (const QAction* item : menu.mpop->actions()) {
    names.append(item->objectName());
    captions.append(item->isSeparator() ? QStringLiteral("-") : item->text());
  }
  QStringList factNames;
  QStringList factCaptions;
  for (const facts::MenuEntry& entry : facts::kMenu) {
    factNames.append(Utf8(entry.name));
    factCaptions.append(entry.caption.empty() ? QStringLiteral("-") : Utf8(entry.caption));
  }
  QCOMPARE(names, factNames);
  QCOMPARE(captions, factCaptions);
  QCOMPARE(menu.tac->objectName(), QStringLiteral("tac"));
  QCOMPARE(menu.mpop->actions().at(names.indexOf(QStringLiteral("tac")))->menu(), menu.tac);
  QCOMPARE(menu.tac->actions(), (QList<QAction*>{menu.t}));
  QCOMPARE(menu.t->objectName(), QStringLiteral("t"));
  QCOMPARE(menu.t->text(), QStringLiteral("3"));  // the best count read at start-up
  // Every item can be chosen at start-up but today's five's result, which has none yet.
  for (const QAction* item : menu.mpop->actions()) {
    QCOMPARE(item->isEnabled(), item != menu.mDailyResult);
  }
  // The captions come out in a Japanese face, not in a fallback that draws Chinese forms.
  QVERIFY(QFontInfo(menu.mpop->font()).family().startsWith(QStringLiteral("IPA")));
}

void MenuTest::rightPress_data() {
  QTest::addColumn<QString>("target");  // a control's name, or Form1 for the background
  QTest::addColumn<QPoint>("point");    // in the target's coordinates
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<bool>("opens");
  const QPoint background(200, 70);  // right of the answer box, left of the keypad
  const QPoint inside(5, 5);
  QTest::newRow("background") << "Form1" << background << Qt::RightButton << true;
  const QPoint corner(WindowSize().width() - 2, WindowSize().height() - 2);
  QTest::newRow("bottom right corner") << "Form1" << corner << Qt::RightButton << true;
  QTest::newRow("Label3") << "Label3" << inside << Qt::RightButton << true;
  QTest::newRow("background, left button") << "Form1" << background << Qt::LeftButton << false;
  QTest::newRow("background, middle button") << "Form1" << background << Qt::MiddleButton << false;
  for (const char* control :
       {"Label1", "Text1", "Label2", "Text2", "Command1", "Command2", "Picture1"}) {
    QTest::addRow("%s", control) << control << inside << Qt::RightButton << false;
  }
}

void MenuTest::rightPress() {
  QFETCH(QString, target);
  QFETCH(QPoint, point);
  QFETCH(Qt::MouseButton, button);
  QFETCH(bool, opens);
  QWidget* widget = target == "Form1" ? form_.get() : form_->findChild<QWidget*>(target);
  QVERIFY(widget);
  QMenu* mpop = form_->Menu().mpop;

  QTest::mousePress(widget, button, {}, point);
  QCOMPARE(mpop->isVisible(), opens);
  if (opens) {
    QCOMPARE(QApplication::activePopupWidget(), mpop);
    QCOMPARE(mpop->pos(), widget->mapToGlobal(point));
    // Wayland places a popup against its parent window, which must be the one on screen.
    QCOMPARE(mpop->windowHandle()->transientParent(), form_->windowHandle());
  }
  ClosePopups();
  QTest::mouseRelease(widget, button, {}, point);
  QVERIFY(!form_->Timer1->isActive());  // nothing was chosen on the way
}

void MenuTest::menuKeys_data() {
  QTest::addColumn<QString>("control");  // the control with the focus
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<bool>("gameMenu");  // else the text box's own edit menu
  const Qt::KeyboardModifiers none;
  // Picture1 is the keypad's first key.
  for (const char* control : {"Text2", "Text1", "Command1", "Command2", "Picture1"}) {
    QTest::addRow("F10 in %s", control) << control << Qt::Key_F10 << none << true;
  }
  for (const char* control : {"Command1", "Command2", "Picture1"}) {
    QTest::addRow("Menu key on %s", control) << control << Qt::Key_Menu << none << true;
    QTest::addRow("Shift+F10 on %s", control)
        << control << Qt::Key_F10 << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
  }
  for (const char* control : {"Text2", "Text1"}) {
    QTest::addRow("Menu key in %s", control) << control << Qt::Key_Menu << none << false;
    QTest::addRow("Shift+F10 in %s", control)
        << control << Qt::Key_F10 << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
  }
}

void MenuTest::menuKeys() {
  QFETCH(QString, control);
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(bool, gameMenu);
  Form1& form = *form_;
  QMenu* mpop = form.Menu().mpop;
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  auto* focus = form.findChild<QWidget*>(control);
  QVERIFY(focus);
  focus->setFocus();
  QCOMPARE(QApplication::focusWidget(), focus);
  const QPoint at =
      focus->mapToGlobal(focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());

  QTest::keyClick(focus, key, modifiers);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  if (!gameMenu) {
    QCOMPARE(menu->objectName(), QStringLiteral("qt_edit_menu"));
    QCOMPARE(menu->parentWidget(), focus);
    QVERIFY(mpop->isHidden());
    return;
  }
  QCOMPARE(menu, mpop);
  QCOMPARE(mpop->pos(), at);  // at the focused control, wherever the pointer is
  QCOMPARE(mpop->windowHandle()->transientParent(), form.windowHandle());

  QTest::keyClick(mpop, Qt::Key_Down);
  QTest::keyClick(mpop, Qt::Key_Return);
  QVERIFY(mpop->isHidden());
  QVERIFY(form.Timer1->isActive());
  QCOMPARE(form.Label3->text(), QStringLiteral("3"));
}

void MenuTest::menuHint_data() {
  QTest::addColumn<QString>("target");  // a control's name, or Form1 for the background
  QTest::addColumn<bool>("hinted");
  QTest::newRow("background") << "Form1" << true;
  QTest::newRow("Label3") << "Label3" << true;
  for (const char* control : {"Label1", "Text2", "Command1"}) {
    QTest::addRow("%s", control) << control << false;
  }
}

void MenuTest::menuHint() {
  QFETCH(QString, target);
  QFETCH(bool, hinted);
  QWidget* widget = target == "Form1" ? form_.get() : form_->findChild<QWidget*>(target);
  QVERIFY(widget);
  QToolTip::hideText();
  const QPoint point = target == "Form1" ? QPoint(200, 70) : QPoint(5, 5);
  QHelpEvent request(QEvent::ToolTip, point, widget->mapToGlobal(point));
  QApplication::sendEvent(widget, &request);
  QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), hinted ? MenuHint() : QString());
  QVERIFY(MenuHint().contains(QStringLiteral("F10")));
  QToolTip::hideText();
}

// A new player sees where the menu is without hovering: the empty answer box says it, until the
// menu has been opened once.
void MenuTest::answerBoxSaysWhereTheMenuIs() {
  const QString hint = form_->Text2->placeholderText();
  QVERIFY2(hint.contains(QStringLiteral(u"右クリック")) && hint.contains(QStringLiteral("F10")),
           qPrintable(hint));
  form_->Menu().Popup(form_->mapToGlobal(QPoint(5, 5)));
  QVERIFY(form_->Menu().mpop->isVisible());
  form_->Menu().mpop->close();
  QCOMPARE(form_->Text2->placeholderText(), QString());
}

void MenuTest::aboutBox_data() {
  QTest::addColumn<bool>("byEnter");
  QTest::newRow("closed with OK") << false;
  QTest::newRow("closed with Enter") << true;
}

void MenuTest::aboutBox() {
  QFETCH(bool, byEnter);
  const QString question = form_->Text1->text();
  QStringList firstContent;
  for (int opening = 0; opening < 2; ++opening) {
    form_->Menu().mver->trigger();
    QPointer<QDialog> box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(box->objectName(), Utf8(facts::kAboutBoxName));
    QCOMPARE(box->windowTitle(), Utf8(facts::Caption("mver")));
    QVERIFY(box->isModal());
    const QStringList content = LabelTexts(box);
    QVERIFY(content.contains(QStringLiteral("Label3=") + Utf8(facts::kGameName)));
    if (opening == 0) firstContent = content;
    QCOMPARE(content, firstContent);

    // While the box is open the main window takes no input.
    QTest::mouseClick(form_->Command2, Qt::LeftButton);
    QCOMPARE(form_->Text1->text(), question);

    if (byEnter) {
      QTest::keyClick(box, Qt::Key_Return);
    } else {
      auto* ok = box->findChild<QPushButton*>(QStringLiteral("Command1"));
      QVERIFY(ok);
      QTest::mouseClick(ok, Qt::LeftButton);
    }
    QTRY_VERIFY(box.isNull());
    QVERIFY(!QApplication::activeModalWidget());
  }
  QVERIFY(form_->isVisible());
  QCOMPARE(settings_->Get(kXposKey), "1500.0");  // OK closes the box and nothing else
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::MenuTest)
#include "menu_test.moc"
