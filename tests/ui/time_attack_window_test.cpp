// The time attack as the player sees it: the countdown label, the counting checks and the
// best count in the settings file and in the menu.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/menu_window.h"
#include "window_test_support.h"

namespace zunoria {
namespace {

using testing::EndsTheProgram;
using testing::SetQuestion7231;
using testing::SettingsFile;

const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

QColor LabelColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

class TimeAttackWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void wholeAttack();
  void checksCountWhileTheTimerRuns();
  void countingFollowsTheAttackNotTheTimer();
  void result_data();
  void result();
  void closingDuringAnAttackKeepsTheBest();

 private:
  // Ticks until TA reaches the given value.
  void TickTo(int ta);
  // Checks a correct answer to the question 7, 2, 3, 1 the given number of times.
  void SolveTimes(int times);

  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Form1> form_;
};

void TimeAttackWindowTest::init() {
  settings_ = std::make_unique<SettingsFile>();
  settings_->Put("XPOS", "1500");
  settings_->Put("YPOS", "750");
  settings_->Put("MAX", "3.0");  // a form the window never writes, so a write shows
  form_ = std::make_unique<Form1>(settings_->Path());
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TimeAttackWindowTest::cleanup() {
  form_.reset();
  settings_.reset();
}

void TimeAttackWindowTest::TickTo(int ta) {
  // The test drives the ticks itself; the timer only has to be running, as it is.
  while (form_->State().TA > ta) form_->TimeAttackTick();
}

void TimeAttackWindowTest::SolveTimes(int times) {
  SetQuestion7231(*form_);
  form_->Text2->setText(QStringLiteral("7+3*(2-1)"));
  for (int i = 0; i < times; ++i) QTest::mouseClick(form_->Command1, Qt::LeftButton);
}

void TimeAttackWindowTest::wholeAttack() {
  Form1& form = *form_;
  form.Text2->setText(QStringLiteral("1+2"));
  form.Menu().mTimeA->trigger();
  QVERIFY(form.Timer1->isActive());
  QVERIFY(!form.Menu().mTimeA->isEnabled());
  QVERIFY(form.Text1->text().isEmpty());
  QVERIFY(form.Text2->text().isEmpty());
  QCOMPARE(form.Label3->text(), QStringLiteral("3"));
  QCOMPARE(LabelColour(form.Label3), kBlue);

  int ticks = 0;
  while (form.Timer1->isActive()) {
    if (form.State().TA == 61) {
      form.Text2->setText(QStringLiteral("9*9"));
      form.Label1->setText(QStringLiteral("kept"));
    }
    form.TimeAttackTick();
    ++ticks;
    const int ta = form.State().TA;
    const QString label = form.Label3->text();
    if (ta > 60) {
      QCOMPARE(label, QString::number(ta - 60));
      QCOMPARE(LabelColour(form.Label3), kBlue);
      QVERIFY(form.Text1->text().isEmpty());
    } else if (ta > 0) {
      QCOMPARE(label, QString::number(ta));
      QCOMPARE(LabelColour(form.Label3), ta > 10 ? kBlack : kRed);
    }
    if (ta == 60) {
      // Only the question changes: the answer and the instruction line keep what they hold.
      QCOMPARE(form.Text1->text().size(), 4);
      QCOMPARE(form.Text2->text(), QStringLiteral("9*9"));
      QCOMPARE(form.Label1->text(), QStringLiteral("kept"));
    }
    QVERIFY(ticks <= 63);
  }
  QCOMPARE(ticks, 63);
  QCOMPARE(form.Label3->text(), QStringLiteral(u"0問正解しました"));
  QCOMPARE(LabelColour(form.Label3), kRed);
  QVERIFY(!form.Menu().mTimeA->isEnabled());
  QCOMPARE(settings_->Get("MAX"), "3.0");  // 0 is no new best
}

void TimeAttackWindowTest::checksCountWhileTheTimerRuns() {
  Form1& form = *form_;
  SolveTimes(1);
  QCOMPARE(form.State().OK_CNT, 0);  // before the attack nothing counts

  form.Menu().mTimeA->trigger();
  SolveTimes(2);
  QCOMPARE(form.State().OK_CNT, 2);  // the lead-in counts...
  TickTo(60);
  QCOMPARE(form.State().OK_CNT, 0);  // ...until the minute begins
  SolveTimes(3);                     // the same answer, checked three times
  TickTo(30);
  SolveTimes(1);
  QCOMPARE(form.State().OK_CNT, 4);
  TickTo(0);
  QVERIFY(!form.Timer1->isActive());
  SolveTimes(2);
  QCOMPARE(form.State().OK_CNT, 4);  // after the end nothing counts
  QCOMPARE(form.Label3->text(), QStringLiteral(u"4問正解しました"));
}

// Whether a check counts is the game's own decision: a timer held up or running on past the end
// changes nothing.
void TimeAttackWindowTest::countingFollowsTheAttackNotTheTimer() {
  Form1& form = *form_;
  form.Menu().mTimeA->trigger();
  TickTo(60);
  form.Timer1->stop();
  SolveTimes(2);
  QCOMPARE(form.State().OK_CNT, 2);
  TickTo(0);
  form.Timer1->start();
  SolveTimes(1);
  QCOMPARE(form.State().OK_CNT, 2);
  form.Timer1->stop();
}

void TimeAttackWindowTest::result_data() {
  QTest::addColumn<int>("solved");
  QTest::addColumn<QString>("storedMax");
  QTest::addColumn<QString>("shownMax");
  QTest::newRow("fewer than the best") << 2 << "3.0"
                                       << "3";
  QTest::newRow("equal to the best") << 3 << "3.0"
                                     << "3";
  QTest::newRow("a new best") << 5 << "5"
                              << "5";
}

void TimeAttackWindowTest::result() {
  QFETCH(int, solved);
  QFETCH(QString, storedMax);
  QFETCH(QString, shownMax);
  Form1& form = *form_;
  form.Menu().mTimeA->trigger();
  TickTo(60);
  SolveTimes(solved);
  TickTo(1);
  QCOMPARE(settings_->Get("MAX"), "3.0");  // nothing is stored before the end
  TickTo(0);
  QCOMPARE(form.Label3->text(), QString::number(solved) + QStringLiteral(u"問正解しました"));
  // A new best is stored and shown at once, without waiting for the program to close.
  QCOMPARE(QString::fromStdString(settings_->Get("MAX")), storedMax);
  QCOMPARE(form.Menu().t->text(), shownMax);
}

void TimeAttackWindowTest::closingDuringAnAttackKeepsTheBest() {
  Form1& form = *form_;
  form.Menu().mTimeA->trigger();
  TickTo(40);
  SolveTimes(7);
  QVERIFY(EndsTheProgram([&form] { form.close(); }));
  QCOMPARE(settings_->Get("MAX"), "3");  // the running count is not compared with the best
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::TimeAttackWindowTest)
#include "time_attack_window_test.moc"
