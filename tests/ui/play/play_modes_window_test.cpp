// The ways of playing in the main window: the desktop's keys from every control, a question of
// the player's own, 出題 kept across runs, and today's five played through.
#include <chrono>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "app/closing_step.h"
#include "game/daily_five.h"
#include "game/difficulty.h"
#include "game/messages.h"
#include "info/game_facts.h"
#include "records/record_types.h"
#include "records/records_store.h"
#include "tests/ui/window_test_support.h"
#include "ui/dialogs/example_answer.h"
#include "ui/dialogs/how_to_play.h"
#include "ui/dialogs/own_question_dialog.h"
#include "ui/dialogs/stray_key_guard.h"
#include "ui/keypad/key_button.h"
#include "ui/menu/deal_menu.h"
#include "ui/menu/menu_window.h"
#include "ui/play/play_model.h"
#include "ui/play/play_modes.h"
#include "ui/records/daily_five_record.h"
#include "ui/records/game_records.h"

namespace zunoria {
namespace {

using testing::EndsTheProgram;
using testing::SettingsFile;
using testing::Utf8;

// Every control the keyboard reaches, by name: Text2, Command1, Command2 and the keys.
QWidget* Control(Form1& form, const QString& name) {
  if (name == "Text2") return form.Text2;
  if (name == "Command1") return form.Command1;
  if (name == "Command2") return form.Command2;
  return form.Picture1(name.mid(8).toInt());
}

QString Digits(const PuzzleState& state) {
  return Utf8(state.DIGIT[0] + state.DIGIT[1] + state.DIGIT[2] + state.DIGIT[3]);
}

class PlayModesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    settings_ = std::make_unique<SettingsFile>();
    form_ = std::make_unique<Form1>(settings_->Path(), QuestionDealer(7));
    new ClosingStep(*form_);  // a child of the window
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  void cleanup() {
    while (QWidget* box = QApplication::activeModalWidget()) {
      box->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    form_.reset();
    settings_.reset();
  }

  void keysShownInTheMenu() {
    MenuWindow& menu = form_->Menu();
    QCOMPARE(menu.mNext->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(menu.mHelp->shortcut(), QKeySequence(QStringLiteral("F1")));
    QCOMPARE(menu.mend->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(menu.mNext->text(), Utf8(facts::Caption("mNext")));
  }

  void keysFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    QStringList controls = {"Text2", "Command1", "Command2"};
    for (int key = 0; key < 20; ++key) controls << QStringLiteral("Picture1%1").arg(key);
    for (const QString& control : controls) QTest::newRow(qPrintable(control)) << control;
  }

  // Ctrl+N deals the next question as 次> does, F1 opens 遊び方, wherever the focus is.
  void keysFromEveryControl() {
    QFETCH(QString, control);
    QWidget* focus = Control(*form_, control);
    testing::SetQuestion7231(*form_);
    form_->Text2->setText(QStringLiteral("7+2"));
    form_->Check();
    QVERIFY(form_->Label1->text() != Utf8(kInstruction));
    focus->setFocus();
    QCOMPARE(QApplication::focusWidget(), focus);

    QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form_->Label1->text(), Utf8(kInstruction));
    QCOMPARE(form_->Text2->text(), QString());
    QCOMPARE(form_->Text1->text(), Digits(form_->State()));
    QCOMPARE(QApplication::focusWidget(), form_->Text2);  // as after 次>

    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_F1);
    auto* help = qobject_cast<HowToPlay*>(QApplication::activeModalWidget());
    QVERIFY(help);
    QVERIFY(!help->Text->toPlainText().isEmpty());
    QTest::keyClick(help->Text, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activeModalWidget());
  }

  void quitFromEveryControl_data() { keysFromEveryControl_data(); }

  // Ctrl+Q ends the game through the closing step, which stores the settings.
  void quitFromEveryControl() {
    QFETCH(QString, control);
    QWidget* focus = Control(*form_, control);
    focus->setFocus();
    QVERIFY(EndsTheProgram([focus] { QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier); }));
    QVERIFY(!form_->isVisible());
    QVERIFY(!settings_->Get(kXposKey).empty());
  }

  void ownQuestion_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("3719 taken") << "3719" << true;
    QTest::newRow("9 8 7 6 taken") << "9 8 7 6" << true;
    QTest::newRow("a plate's 0 taken") << "0815" << true;
    QTest::newRow("repeats taken") << "1123" << true;
    QTest::newRow("all the same taken") << "0000" << true;
    QTest::newRow("too few refused") << "37" << false;
    QTest::newRow("too many refused") << "37191" << false;
    QTest::newRow("a letter refused") << "37x9" << false;
  }

  // Taken, the digits become the question on screen as 次> would deal it; refused, nothing in
  // the window changes.
  void ownQuestion() {
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    testing::SetQuestion7231(*form_);
    form_->Text2->setText(QStringLiteral("7+"));
    const PuzzleState before = form_->State();
    form_->Menu().mOwn->trigger();
    auto* dialog = qobject_cast<OwnQuestionDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), Utf8(facts::kOwnQuestionName));
    QTest::keyClicks(dialog->Input, typed);
    QTest::keyClick(dialog->Input, Qt::Key_Return);
    if (taken) {
      QTRY_VERIFY(!QApplication::activeModalWidget());
      QString digits = typed;
      digits.remove(QLatin1Char(' '));
      QCOMPARE(form_->Text1->text(), digits);
      QCOMPARE(Digits(form_->State()), digits);
      QCOMPARE(form_->Text2->text(), QString());
      QCOMPARE(QApplication::focusWidget(), form_->Text2);
      QVERIFY(form_->Model().Game().FromDealer() == false);
    } else {
      QCOMPARE(QApplication::activeModalWidget(), dialog);
      QVERIFY(!dialog->Message->text().isEmpty());
      QCOMPARE(form_->Text1->text(), QStringLiteral("7231"));
      QCOMPARE(form_->State().DIGIT, before.DIGIT);
      QCOMPARE(form_->State().OK_CNT, before.OK_CNT);
      QCOMPARE(form_->Text2->text(), QStringLiteral("7+"));
    }
  }

  // A question with a repeat or a 0 plays as any other: its answer judged, 解答例 and its level
  // worked out for it; one that cannot make 10 is said to have none.
  void ownQuestionWithRepeatsOrZeros() {
    ChooseOwn(QStringLiteral("1123"));
    form_->Text2->setText(QStringLiteral("(1+1+3)*2"));
    form_->Command1->click();
    QCOMPARE(form_->Label1->text(), Utf8(kVerdictCorrect));
    form_->Menu().mAnswer->trigger();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QVERIFY2(box->text().startsWith(QStringLiteral("(1+1+3)*2")), qPrintable(box->text()));
    QVERIFY(box->informativeText().startsWith(QStringLiteral(u"難しさ ★")));
    box->close();
    QTRY_VERIFY(!QApplication::activeModalWidget());

    ChooseOwn(QStringLiteral("0000"));
    form_->Menu().mAnswer->trigger();
    box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(box->text(), NoAnswerText());
    QCOMPARE(box->informativeText(), QStringLiteral(u"答えのない問題です"));
    box->close();
    QTRY_VERIFY(!QApplication::activeModalWidget());
  }

  // The choice in the settings file's own section, read at the next start: the first question
  // and every one after are of that level.
  void dealChoiceKeptAcrossRuns() {
    form_->Menu().mDeal->Level(5)->trigger();
    form_->Menu().mDeal->LeaveOutNoAnswer->trigger();
    QCOMPARE(settings_->Get(kMaxKey), std::string());  // [Data] untouched
    form_.reset();
    form_ = std::make_unique<Form1>(settings_->Path(), QuestionDealer(11));
    QVERIFY(form_->Menu().mDeal->Level(5)->isChecked());
    QVERIFY(form_->Menu().mDeal->LeaveOutNoAnswer->isChecked());
    for (int k = 0; k < 30; ++k) {
      QCOMPARE(QuestionLevel(form_->State()), 5);
      form_->Command2->click();
    }
  }

  // 出題 is a submenu reached with the arrow keys alone, its choice made with Enter.
  void dealChoiceByKeyboard() {
    MenuWindow& menu = form_->Menu();
    menu.Popup(form_->mapToGlobal(QPoint(10, 10)));
    QTRY_COMPARE(QApplication::activePopupWidget(), menu.mpop);
    for (int k = 0; k < 20 && menu.mpop->activeAction() != menu.mDeal->menuAction(); ++k) {
      QTest::keyClick(menu.mpop, Qt::Key_Down);
    }
    QCOMPARE(menu.mpop->activeAction(), menu.mDeal->menuAction());
    QTest::keyClick(menu.mpop, Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(menu.mDeal));
    QTRY_COMPARE(menu.mDeal->activeAction(), menu.mDeal->Level(0));
    QTest::keyClick(menu.mDeal, Qt::Key_Down);
    QTest::keyClick(menu.mDeal, Qt::Key_Down);
    QCOMPARE(menu.mDeal->activeAction(), menu.mDeal->Level(2));
    QTest::keyClick(menu.mDeal, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(form_->Modes().Choice(), (DealChoice{2, false}));
    QCOMPARE(settings_->Get("Level"), std::string());  // not in [Data]
    QCOMPARE(GetIniValue(settings_->Path(), "Deal", "Level"), std::string("2"));
    form_->Command2->click();
    QCOMPARE(QuestionLevel(form_->State()), 2);
  }

  // A hand-edited or broken choice starts as すべて, and the game plays on.
  void hostileStoredChoice() {
    PutIniValue(settings_->Path(), "Deal", "Level", "-99999999999999999999999");
    PutIniValue(settings_->Path(), "Deal", "LeaveOutNoAnswer", "\x01\x02");
    form_ = std::make_unique<Form1>(settings_->Path(), QuestionDealer(3));
    QVERIFY(form_->Menu().mDeal->Level(0)->isChecked());
    QVERIFY(!form_->Menu().mDeal->LeaveOutNoAnswer->isChecked());
    QVERIFY(testing::IsQuestion(form_->Text1->text()));
  }

  // Today's five through the window: each question in order with its label, solved with the
  // keyboard, the result box after the fifth, then normal play again.
  void dailyFiveInTheWindow() {
    // A screen reader hears which of the five and its level with the digits.
    const auto five = DailyFive(LocalDay(records::Clock::now()));
    form_->Menu().mDaily->trigger();
    const QString first = QString::fromStdString(five[0]);
    const QString heard = QStringLiteral(u"今日の5問 1/5 ★1 問題 %1 %2 %3 %4")
                              .arg(first[0], first[1], first[2], first[3]);
    QTRY_VERIFY2(Announced(heard), qPrintable(heard));

    QVERIFY(!MenuOffers(form_->Menu().mDailyResult));
    const QString result = PlayTodaysFive();
    QVERIFY(result.contains(QStringLiteral(u"全問正解")));
    QVERIFY(!result.contains(QStringLiteral(u"連続")));  // no records, no streak to tell
    // The result opens again from the menu, as often as asked.
    for (int time = 0; time < 2; ++time) {
      QVERIFY(MenuOffers(form_->Menu().mDailyResult));
      form_->Menu().mDailyResult->trigger();
      QMessageBox* again = ResultBox();
      QVERIFY(again);
      QCOMPARE(again->text(), result);
      // 結果をコピー puts the text to share on the clipboard and leaves the box open; Enter
      // still closes it.
      QGuiApplication::clipboard()->clear();
      auto* copy = again->findChild<QPushButton*>(QStringLiteral("btnCopyResult"));
      QVERIFY(copy);
      QCOMPARE(copy->text(), QStringLiteral(u"結果をコピー"));
      copy->click();
      QCOMPARE(QGuiApplication::clipboard()->text(), form_->Modes().Daily().TodaysShare());
      QVERIFY(
          QGuiApplication::clipboard()->text().startsWith(QStringLiteral(u"Zunoria 今日の5問 ")));
      QVERIFY(again->isVisible());
      QVERIFY(CloseWithEnter(again));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(form_->Model().Game().FromDealer());
    QCOMPARE(form_->Label3->text(), QString());
  }

  // With the records kept, the day's play is recorded as today's five and counts for the
  // streak; a second play that day is practice and leaves the day as it was.
  void dailyFiveRecorded() {
    QTemporaryDir dir;
    form_->KeepRecords(dir.filePath(QStringLiteral("records.sqlite3")).toStdString());
    const QString first = PlayTodaysFive();
    QVERIFY2(first.contains(QStringLiteral(u"1日連続")), qPrintable(first));
    QVERIFY(!first.contains(QStringLiteral(u"練習")));
    const QString again = PlayTodaysFive();
    QVERIFY2(again.contains(QStringLiteral(u"練習です")), qPrintable(again));
    QVERIFY(again.contains(QStringLiteral(u"1日連続")));
    records::RecordsStore& store = form_->Records()->store();
    const std::string today = records::LocalDate(records::Clock::now());
    for (const std::string_view mode : {records::mode::kDailyFive, records::mode::kDailyPractice}) {
      const auto days = store.SolvedByDay(mode);
      QCOMPARE(days.size(), std::size_t(1));
      QCOMPARE(days[0].date, today);
      QCOMPARE(days[0].digit_sets.size(), kDailyCount);
    }
    form_.reset();  // the store closes before its folder goes
  }

  // The result box opens by itself on the fifth check, while the player's Enter is still down or
  // about to come again for 次>: those keys leave it open; a fresh Enter later closes it.
  void enterMeantForTheGameLeavesTheResultOpen() {
    QCOMPARE(PlayToTheFifthAnswer(), QString());
    QTest::simulateEvent(form_->windowHandle(), true, Qt::Key_Return, Qt::NoModifier,
                         QStringLiteral("\r"), false);
    QPointer<QMessageBox> result = ResultBox();
    QVERIFY(result);
    QTRY_COMPARE(QGuiApplication::focusWindow(), result->windowHandle());
    testing::EnterRepeats(20);
    QVERIFY(result);
    QVERIFY(result->isVisible());

    auto* guard = result->findChild<StrayKeyGuard*>();
    QVERIFY(guard);
    std::int64_t now = 0;
    guard->UseClock([&now] { return now; });
    now = StrayKeyGuard::kQuietMs - 1;
    testing::EnterOnce();
    QVERIFY(result);
    QVERIFY(result->isVisible());
    now = 2 * StrayKeyGuard::kQuietMs - 1;  // a pause as long as the quiet time
    testing::EnterOnce();
    QTRY_VERIFY(!result);
  }

  // The time attack takes the window from today's five, and neither it nor a question of
  // one's own starts while the attack counts, nor 遊び方, whose window would stand in front of
  // the clock. Afterwards the greyed start item says why it stays so.
  void theTimeAttackEndsTodaysFive() {
    form_->Menu().mDaily->trigger();
    QVERIFY(form_->Modes().Daily().Active());
    // 次> before the answer leaves the question unsolved, and says so.
    QVERIFY(form_->Command2->toolTip().contains(QStringLiteral(u"未解答")));
    QCOMPARE(form_->Command2->accessibleDescription(), form_->Command2->toolTip());
    form_->Menu().mTimeA->trigger();
    QVERIFY(!form_->Modes().Daily().Active());
    QCOMPARE(form_->Command2->toolTip(), QString());
    QVERIFY(!form_->Menu().mDaily->isEnabled());
    QVERIFY(!form_->Menu().mOwn->isEnabled());
    QVERIFY(!form_->Menu().mHelp->isEnabled());
    QTest::keyClick(form_->Text2, Qt::Key_F1);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    for (int tick = 0; tick < testing::kAttackTicks; ++tick) form_->TimeAttackTick();
    QVERIFY(!form_->Timer1->isActive());
    QVERIFY(form_->Menu().mDaily->isEnabled());
    QVERIFY(form_->Menu().mOwn->isEnabled());
    QVERIFY(form_->Menu().mHelp->isEnabled());
    QVERIFY(!form_->Menu().mTimeA->isEnabled());
    QVERIFY(form_->Menu().mTimeA->toolTip().contains(QStringLiteral(u"１回の起動につき１回")));
  }

  // 問題を入力 during today's five says that OK ends it.
  void ownQuestionSaysItEndsTodaysFive() {
    form_->Menu().mOwn->trigger();
    auto* dialog = qobject_cast<OwnQuestionDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("lblOwnQuestionNote")));
    dialog->close();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    form_->Menu().mDaily->trigger();
    form_->Menu().mOwn->trigger();
    dialog = qobject_cast<OwnQuestionDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    auto* note = dialog->findChild<QLabel*>(QStringLiteral("lblOwnQuestionNote"));
    QVERIFY(note);
    QVERIFY(note->text().contains(QStringLiteral(u"今日の5問は終わります")));
  }

 private:
  bool Announced(const QString& text) const {
    for (const QWidget* child : form_->findChildren<QWidget*>()) {
      if (child->accessibleName() == text) return true;
    }
    return false;
  }

  // Plays today's five from the menu with the keyboard up to the fifth answer, typed but not
  // checked; empty, or what went wrong.
  QString PlayToTheFifthAnswer() {
    const auto five = DailyFive(LocalDay(records::Clock::now()));
    form_->Menu().mDaily->trigger();
    // With records kept, the day's five starts once the store says whether the day is done.
    if (!QTest::qWaitFor([&] { return form_->Text1->text() == QString::fromStdString(five[0]); }))
      return "not started";
    // The offscreen platform has no window manager to give the window back its activation
    // after the last result box.
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) return "window not active";
    for (std::size_t k = 0; k < kDailyCount; ++k) {
      if (form_->Text1->text() != QString::fromStdString(five[k])) return "wrong question";
      if (!form_->Label3->text().startsWith(QStringLiteral(u"%1/5 ★%1 ").arg(k + 1))) {
        return "label " + form_->Label3->text();
      }
      if (form_->Model().Game().FromDealer()) return "dealt by the dealer";
      form_->Text2->setText(QString::fromStdString(SimplestAnswer(form_->State())));
      if (k + 1 == kDailyCount) return {};
      QTest::keyClick(form_->Text2, Qt::Key_Return);
      if (form_->Label1->text() != Utf8(kVerdictCorrect)) return "not solved";
      if (QApplication::focusWidget() != form_->Command2) return "focus not on 次>";
      QTest::keyClick(form_->Command2, Qt::Key_Return);
    }
    return "not five";
  }

  // Whether the item can be chosen when the menu next opens.
  bool MenuOffers(QAction* item) {
    form_->Menu().Popup(form_->mapToGlobal(QPoint(5, 5)));
    const bool offered = item->isEnabled();
    form_->Menu().mpop->close();
    return offered;
  }

  // The result box open in front of the game, if any.
  void ChooseOwn(const QString& typed) {
    form_->Menu().mOwn->trigger();
    auto* dialog = qobject_cast<OwnQuestionDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QTest::keyClicks(dialog->Input, typed);
    QTest::keyClick(dialog->Input, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(form_->Text1->text(), typed);
  }

  static QMessageBox* ResultBox() {
    auto* result = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return result && result->objectName() == Utf8(facts::kDailyResultName) ? result : nullptr;
  }

  // Closes the result box with Enter, once the keys meant for the game are past; false when it
  // stays.
  static bool CloseWithEnter(QMessageBox* result) {
    if (auto* guard = result->findChild<StrayKeyGuard*>()) {
      auto now = std::make_shared<std::int64_t>(0);
      guard->UseClock([now] { return *now; });
      *now = StrayKeyGuard::kQuietMs;
    }
    const QPointer<QMessageBox> box = result;
    QTest::keyPress(box, Qt::Key_Return);
    if (box) QTest::keyRelease(box, Qt::Key_Return);  // the press may have closed it
    return QTest::qWaitFor([] { return !QApplication::activeModalWidget(); });
  }

  // Plays today's five from the menu with the keyboard and returns the result box's text,
  // closed again.
  QString PlayTodaysFive() {
    if (const QString wrong = PlayToTheFifthAnswer(); !wrong.isEmpty()) return wrong;
    QTest::keyClick(form_->Text2, Qt::Key_Return);
    // The streak in the result comes from the store: the box opens once it has answered.
    if (!QTest::qWaitFor([] { return ResultBox() != nullptr; })) return "no result box";
    QMessageBox* result = ResultBox();
    if (!form_->Label3->text().isEmpty()) return "label left " + form_->Label3->text();
    const QString text = result->text();
    if (!CloseWithEnter(result)) return "box stays";
    return text;
  }

  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Form1> form_;
};

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::PlayModesWindowTest)
#include "play_modes_window_test.moc"
