// The game in the player's language: under English every text the player sees or a screen reader
// is given, through a round, a time attack, today's five, 問題を入力 and every window of the
// menu, holds no Japanese; under the C locale the same play shows the game's own texts.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

#include "app/qt_translations.h"
#include "game/daily_five.h"
#include "game/messages.h"
#include "game/solver.h"
#include "records/records_store.h"
#include "tests/ui/records_test_support.h"
#include "tests/ui/window_test_support.h"
#include "ui/a11y/announcer.h"
#include "ui/dialogs/own_question_dialog.h"
#include "ui/menu/deal_menu.h"
#include "ui/menu/menu_window.h"
#include "ui/menu/size_menu.h"
#include "ui/records/daily_five_record.h"
#include "ui/records/question_map_window.h"
#include "ui/records/review_window.h"
#include "ui/records/statistics_window.h"

namespace zunoria {
namespace {

using testing::At;
using testing::Utf8;

// Japanese: its punctuation (。「」、), kana, kanji, and the full- and half-width forms.
const QRegularExpression kJapanese(
    QStringLiteral(u"[\u3000-\u303F\u3040-\u30FF\u4E00-\u9FFF\uFF00-\uFFEF]"));

// Every text of a menu, its submenus' too.
void MenuTexts(const QMenu& menu, QStringList& texts) {
  texts << menu.title();
  for (const QAction* action : menu.actions()) {
    texts << action->text() << action->toolTip() << action->statusTip();
    if (action->menu()) MenuTexts(*action->menu(), texts);
  }
}

// What a screen reader is given below root: every object's name, description, value and help.
void AccessibleTexts(QAccessibleInterface* root, QStringList& texts, int depth = 0) {
  if (!root || depth > 40) return;
  for (const QAccessible::Text kind :
       {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
    texts << root->text(kind);
  }
  for (int k = 0; k < root->childCount(); ++k) AccessibleTexts(root->child(k), texts, depth + 1);
}

// Every text the open windows show or give a screen reader, with where it was seen.
QStringList ShownTexts() {
  QStringList texts;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    texts << window->windowTitle();
    if (auto* menu = qobject_cast<QMenu*>(window)) MenuTexts(*menu, texts);
    AccessibleTexts(QAccessible::queryAccessibleInterface(window), texts);
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(window)) continue;
      texts << widget->toolTip() << widget->statusTip() << widget->accessibleName()
            << widget->accessibleDescription();
      if (auto* edit = qobject_cast<const QLineEdit*>(widget)) texts << edit->placeholderText();
      if (auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
      if (auto* browser = qobject_cast<const QTextBrowser*>(widget))
        texts << browser->toPlainText();
      if (auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
        for (int k = 0; k < tabs->count(); ++k) texts << tabs->tabText(k);
      }
    }
  }
  texts.removeAll(QString());
  return texts;
}

// The texts of the open windows that their controls cut off: a label's or a button's text wider
// or taller than the room it has.
QStringList Clipped() {
  QStringList clipped;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(window) || label->text().isEmpty() ||
          label->textFormat() == Qt::RichText)
        continue;
      const bool cut = label->wordWrap()
                           ? label->heightForWidth(label->width()) > label->height()
                           : label->sizeHint().width() > label->width() + 1 ||
                                 label->fontMetrics().size(0, label->text()).height() >
                                     label->contentsRect().height();
      if (cut) clipped << label->objectName() + QStringLiteral(": ") + label->text();
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
      QString text = button->text();
      text.remove(u'&');
      if (button->fontMetrics().horizontalAdvance(text) >= button->width())
        clipped << button->objectName() + QStringLiteral(": ") + text;
    }
  }
  return clipped;
}

class TranslatedWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void everyWindow();

 private:
  // Notes what is on screen now, and what was announced since the last look.
  void Look(const QString& where);
  // Opens what trigger opens (a modal box waits in its own loop), looks at it and closes it.
  void LookAtBox(QAction* trigger, const QString& where);

  QString language_;
  std::unique_ptr<testing::SettingsFile> settings_;
  std::unique_ptr<testing::RecordsFile> records_;
  std::unique_ptr<Form1> form_;
  QStringList seen_;     // "where: text"
  QStringList clipped_;  // "where: control: text"
};

void TranslatedWindowsTest::initTestCase() {
  language_ = InstallTranslations(QLocale::system().uiLanguages(),
                                  QStringLiteral(ZUNORIA_TRANSLATIONS_BUILD_DIR));
  QCOMPARE(language_, qEnvironmentVariable("ZUNORIA_EXPECTED_LANGUAGE"));
}

void TranslatedWindowsTest::init() {
  settings_ = std::make_unique<testing::SettingsFile>();
  records_ = std::make_unique<testing::RecordsFile>();
  {
    // A history for 成績 and its review to show.
    records::RecordsStore store(records_->Path());
    for (int day = 0; day < 3; ++day) {
      const auto attack = store.StartAttack(At(day * 86400.0));
      const auto question =
          store.DealQuestion({"1357", At(day * 86400.0), "time_attack", attack, 3});
      store.RecordCheck({question, At(day * 86400.0 + 9), "7+5-3+1", "正解", true, 9.0, "c"});
      const auto missed =
          store.DealQuestion({"1358", At(day * 86400.0 + 10), "time_attack", attack, 3});
      store.RecordCheck({missed, At(day * 86400.0 + 12), "1+3+5+8", "不正解:17", false, 2.0, ""});
      store.FinishAttack(attack, 1, At(day * 86400.0 + 60));
    }
  }
  form_ = std::make_unique<Form1>(settings_->Path(), QuestionDealer(7));
  form_->KeepRecords(records_->Path());
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  seen_.clear();
  clipped_.clear();
}

void TranslatedWindowsTest::cleanup() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != form_.get()) window->close();
  }
  form_.reset();
}

void TranslatedWindowsTest::Look(const QString& where) {
  QCoreApplication::processEvents();
  for (const QString& text : ShownTexts()) seen_ << where + QStringLiteral(": ") + text;
  for (const QString& text : Clipped()) clipped_ << where + QStringLiteral(": ") + text;
  for (Notice* notice : form_->findChildren<Notice*>()) {
    seen_ << where + QStringLiteral(" (heard): ") + notice->accessibleName();
    delete notice;
  }
}

void TranslatedWindowsTest::LookAtBox(QAction* trigger, const QString& where) {
  bool looked = false;
  QTimer::singleShot(0, trigger, &QAction::trigger);
  QTimer::singleShot(50, this, [&] {
    Look(where);
    looked = true;
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  QTRY_VERIFY(looked);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != form_.get() && window->isVisible()) window->close();
  }
}

void TranslatedWindowsTest::everyWindow() {
  Form1& form = *form_;
  MenuWindow& menu = form.Menu();
  Look(QStringLiteral("opening"));

  // A round: a wrong answer, another the game refuses, then the right one.
  testing::SetQuestion7231(form);
  for (const char* answer : {"7+2+3-1", "7+2+3+3", "7*2-3-1"}) {
    form.Text2->setText(QString::fromLatin1(answer));
    form.Check();
    Look(QStringLiteral("checked ") + QString::fromLatin1(answer));
  }
  form.Next();
  Look(QStringLiteral("next"));

  // The menu and its submenus, opened from the keyboard as a screen reader's user does.
  menu.Popup(form.mapToGlobal(form.rect().center()));
  QTRY_VERIFY(menu.mpop->isVisible());
  for (QMenu* submenu :
       {menu.tac, static_cast<QMenu*>(menu.mDeal), static_cast<QMenu*>(menu.mSize)}) {
    menu.mpop->setActiveAction(submenu->menuAction());
    QTRY_VERIFY(submenu->isVisible());
    Look(QStringLiteral("menu ") + submenu->objectName());
  }
  menu.mpop->close();

  testing::SetQuestion7231(form);
  LookAtBox(menu.mHint, QStringLiteral("hint"));
  LookAtBox(menu.mHint, QStringLiteral("second hint"));
  LookAtBox(menu.mAnswer, QStringLiteral("example answers"));
  LookAtBox(menu.mHelp, QStringLiteral("how to play"));
  LookAtBox(menu.mver, QStringLiteral("about"));

  // 問題を入力: refused, then taken.
  menu.mOwn->trigger();
  auto* own = form.findChild<OwnQuestionDialog*>();
  QVERIFY(own);
  for (const char* typed : {"12", "12a4", "123456"}) {
    own->Input->setText(QString::fromLatin1(typed));
    own->Submit();
    Look(QStringLiteral("own question ") + QString::fromLatin1(typed));
  }
  own->Input->setText(QStringLiteral("3719"));
  own->Submit();
  QTRY_COMPARE(form.Text1->text(), QStringLiteral("3719"));

  // A time attack, tick by tick, to its result and its review.
  form.StartTimeAttack();
  form.Timer1->stop();
  for (int tick = 0; tick < testing::kAttackTicks; ++tick) {
    if (tick == testing::kAttackTicks - testing::kAttackTimed + 1) {
      form.Text2->setText(QString::fromStdString(SimplestAnswer(form.State())));
      form.Check();
    }
    form.TimeAttackTick();
    Look(QStringLiteral("attack"));
  }
  const auto reviewOpen = [] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<ReviewWindow*>(window) && window->isVisible()) return true;
    }
    return false;
  };
  QTRY_VERIFY(reviewOpen());
  QTest::qWait(600);  // past the review's guard against the game's keys
  Look(QStringLiteral("attack's review"));
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != form_.get() && window->isVisible()) window->close();
  }

  // Today's five through to its result.
  const auto five = DailyFive(LocalDay(records::Clock::now()));
  menu.mDaily->trigger();
  for (std::size_t k = 0; k < five.size(); ++k) {
    QTRY_COMPARE(form.Text1->text(), QString::fromStdString(five[k]));
    Look(QStringLiteral("today's five"));
    form.Text2->setText(QString::fromStdString(SimplestAnswer(form.State())));
    form.Check();
    if (k + 1 < five.size()) form.Next();
  }
  QTRY_VERIFY(QApplication::activeModalWidget());
  Look(QStringLiteral("today's five's result"));
  QApplication::activeModalWidget()->close();
  LookAtBox(menu.mDailyResult, QStringLiteral("today's five's result again"));
  // Played again the same day, for practice.
  menu.mDaily->trigger();
  QTRY_COMPARE(form.Text1->text(), QString::fromStdString(five[0]));
  Look(QStringLiteral("today's five again"));

  // 成績: each page, an attack's review from it and the export's file dialog.
  menu.mStats->trigger();
  StatisticsWindow* statistics = testing::Loaded(form.findChild<StatisticsWindow*>());
  QVERIFY(statistics);
  for (int k = 0; k < statistics->tabs()->count(); ++k) {
    statistics->tabs()->setCurrentIndex(k);
    QTest::qWait(k == 1 ? 300 : 0);  // the charts' module loads
    Look(QStringLiteral("statistics ") + QString::number(k));
  }
  QVERIFY(testing::OpenedReview(*statistics, statistics->topAttacks()));
  Look(QStringLiteral("statistics' review"));

  // 問題一覧, once it has the records' picture.
  menu.mMap->trigger();
  QuestionMapWindow* map = nullptr;
  QTRY_VERIFY((map = form.findChild<QuestionMapWindow*>()) && map->isVisible());
  QTest::qWait(300);
  Look(QStringLiteral("question map"));

  QVERIFY(!seen_.isEmpty());
  clipped_.removeDuplicates();
  QVERIFY2(clipped_.isEmpty(), qPrintable(clipped_.join(u'\n')));
  if (!language_.isEmpty()) {
    QStringList japanese;
    for (const QString& text : seen_) {
      if (text.section(QStringLiteral(": "), 1).contains(kJapanese)) japanese << text;
    }
    japanese.removeDuplicates();
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(u'\n')));
    return;
  }
  // The game's own words, as they have always read.
  QStringList texts;
  for (const QString& text : seen_) texts << text.section(QStringLiteral(": "), 1);
  QStringList expected = {Utf8(kInstruction),
                          QStringLiteral(u"解答"),
                          QStringLiteral(u"チェック"),
                          QStringLiteral(u"次>"),
                          QStringLiteral(u"不正解:11"),
                          Utf8(kMsgWrongDigits),
                          Utf8(kVerdictCorrect),
                          QStringLiteral(u"1問正解しました"),
                          QStringLiteral(u"キャンセル"),
                          QStringLiteral(u"振り返り")};
  for (const facts::MenuEntry& entry : facts::kMenu) {
    if (!entry.caption.empty()) expected << Utf8(entry.caption);
  }
  for (const QString& text : expected) QVERIFY2(texts.contains(text), qPrintable(text));
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::TranslatedWindowsTest)
#include "translated_windows_test.moc"
