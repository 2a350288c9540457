// The time attack as the player sees it: the countdown label, the counting checks and the
// best count in the settings file and in the menu.
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "app/closing_step.h"
#include "info/game_facts.h"
#include "settings/settings_record.h"
#include "tests/ui/window_test_support.h"
#include "ui/keypad/key_button.h"
#include "ui/keypad/key_face.h"
#include "ui/look/text_colour.h"
#include "ui/menu/menu_window.h"

namespace zunoria {
namespace {

using testing::DealSolvable;
using testing::EndsTheProgram;
using testing::SetQuestion7231;
using testing::SettingsFile;
using testing::SolveNextQuestion;

// The attack's timing, from the facts the game is built from.
constexpr int kLeadIn = facts::kAttackLeadInSeconds;
constexpr int kTimed = facts::kAttackSeconds;
constexpr int kTicks = kLeadIn + kTimed;

const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

QColor LabelColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// A whole time attack with the given number of questions solved in its timed minute.
void PlayAttack(Form1& form, int solved) {
  form.Menu().mTimeA->trigger();
  while (form.State().TA > kTimed) form.TimeAttackTick();
  for (int i = 0; i < solved; ++i) SolveNextQuestion(form);
  while (form.Timer1->isActive()) form.TimeAttackTick();
}

// The best count the menu shows when it next opens.
QString BestCountInTheMenu(Form1& form) {
  QMenu* menu = form.Menu().mpop;
  form.Menu().Popup(form.mapToGlobal(QPoint(5, 5)));
  const QString shown = menu->isVisible() ? form.Menu().t->text() : QStringLiteral("not open");
  menu->close();
  return shown;
}

QPalette DarkPalette(const QColor& window, const QColor& windowText) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, windowText);
  palette.setColor(QPalette::Base, window.darker(120));
  palette.setColor(QPalette::Text, windowText);
  return palette;
}

// A label as drawn on its window: the colour most of its pixels have is the window's behind it;
// of the others, the one that stands out most from it is the text's own (a glyph's edges blend
// towards the window).
struct Drawn {
  QColor background;
  QColor text;
};

Drawn DrawnLabel(Form1& form, const QLabel& label) {
  // The answer box's frame overlaps the label's bottom row.
  QRect area = label.geometry();
  area.setBottom(std::min(area.bottom(), form.Text2->geometry().top() - 1));
  const QImage image = form.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  Drawn drawn;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      drawn.background = QColor(it.key());
    }
  }
  double farthest = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double contrast = ContrastRatio(QColor(it.key()), drawn.background);
    if (contrast > farthest) {
      farthest = contrast;
      drawn.text = QColor(it.key());
    }
  }
  return drawn;
}

class TimeAttackWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void wholeAttack();
  void checksCountWhileTheTimerRuns();
  void aQuestionCountsOnce();
  void countingFollowsTheAttackNotTheTimer();
  void result_data();
  void result();
  void closingDuringAnAttackKeepsTheBest();
  void twoCopiesNeverLowerTheBest();
  void coloursOnThePalette_data();
  void coloursOnThePalette();

 private:
  // Ticks until TA reaches the given value.
  void TickTo(int ta);
  // Checks a correct answer to the question 7, 2, 3, 1 the given number of times.
  void CheckTimes(int times);
  // Solves the given number of questions, each dealt with 次>.
  void SolveQuestions(int count);

  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Form1> form_;
};

void TimeAttackWindowTest::init() {
  settings_ = std::make_unique<SettingsFile>();
  settings_->Put(kXposKey, "1500");
  settings_->Put(kYposKey, "750");
  settings_->Put(kMaxKey, "3.0");  // a form the window never writes, so a write shows
  form_ = std::make_unique<Form1>(settings_->Path());
  new ClosingStep(*form_);  // a child of the window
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

void TimeAttackWindowTest::CheckTimes(int times) {
  SetQuestion7231(*form_);
  form_->Text2->setText(QStringLiteral("7+3*(2-1)"));
  for (int i = 0; i < times; ++i) QTest::mouseClick(form_->Command1, Qt::LeftButton);
}

void TimeAttackWindowTest::SolveQuestions(int count) {
  for (int i = 0; i < count; ++i) SolveNextQuestion(*form_);
}

void TimeAttackWindowTest::wholeAttack() {
  Form1& form = *form_;
  form.Text2->setText(QStringLiteral("1+2"));
  form.Menu().mTimeA->trigger();
  QVERIFY(form.Timer1->isActive());
  QVERIFY(!form.Menu().mTimeA->isEnabled());
  QVERIFY(form.Text1->text().isEmpty());
  QVERIFY(form.Text2->text().isEmpty());
  QCOMPARE(form.Label3->text(), QString::number(kLeadIn));
  QCOMPARE(LabelColour(form.Label3), kBlue);

  int ticks = 0;
  while (form.Timer1->isActive()) {
    if (form.State().TA == kTimed + 1) {
      form.Text2->setText(QStringLiteral("9*9"));
      form.Label1->setText(QStringLiteral("kept"));
    }
    form.TimeAttackTick();
    ++ticks;
    const int ta = form.State().TA;
    const QString label = form.Label3->text();
    if (ta > kTimed) {
      QCOMPARE(label, QString::number(ta - kTimed));
      QCOMPARE(LabelColour(form.Label3), kBlue);
      QVERIFY(form.Text1->text().isEmpty());
    } else if (ta > 0) {
      QCOMPARE(label, QString::number(ta));
      QCOMPARE(LabelColour(form.Label3), ta > 10 ? kBlack : kRed);
    }
    if (ta == kTimed) {
      // Only the question changes: the answer and the instruction line keep what they hold.
      QCOMPARE(form.Text1->text().size(), 4);
      QCOMPARE(form.Text2->text(), QStringLiteral("9*9"));
      QCOMPARE(form.Label1->text(), QStringLiteral("kept"));
    }
    QVERIFY(ticks <= kTicks);
  }
  QCOMPARE(ticks, kTicks);
  QCOMPARE(form.Label3->text(), QStringLiteral(u"0問正解しました"));
  QCOMPARE(LabelColour(form.Label3), kRed);
  QVERIFY(!form.Menu().mTimeA->isEnabled());
  QCOMPARE(settings_->Get(kMaxKey), "3.0");  // 0 is no new best
}

void TimeAttackWindowTest::checksCountWhileTheTimerRuns() {
  Form1& form = *form_;
  SolveQuestions(1);
  QCOMPARE(form.State().OK_CNT, 0);  // before the attack nothing counts

  form.Menu().mTimeA->trigger();
  SolveQuestions(2);
  QCOMPARE(form.State().OK_CNT, 2);  // the lead-in counts...
  TickTo(kTimed);
  QCOMPARE(form.State().OK_CNT, 0);  // ...until the minute begins
  SolveQuestions(3);
  TickTo(kTimed / 2);
  SolveQuestions(1);
  QCOMPARE(form.State().OK_CNT, 4);
  TickTo(0);
  QVERIFY(!form.Timer1->isActive());
  SolveQuestions(2);
  QCOMPARE(form.State().OK_CNT, 4);  // after the end nothing counts
  QCOMPARE(form.Label3->text(), QStringLiteral(u"4問正解しました"));
}

// Checking one solved question again and again says 正解 every time and counts it once; the
// next question, dealt by 次> or by Enter on it, counts again. One solved in the lead-in does not
// keep the minute's first question from counting.
void TimeAttackWindowTest::aQuestionCountsOnce() {
  Form1& form = *form_;
  const QString correct = QStringLiteral(u"正解");
  form.Menu().mTimeA->trigger();
  CheckTimes(1);
  TickTo(kTimed);
  CheckTimes(3);  // the question 7, 2, 3, 1 standing in for the minute's first one
  QCOMPARE(form.Label1->text(), correct);
  QCOMPARE(form.State().OK_CNT, 1);
  QTest::keyClick(form.Text2, Qt::Key_Return);  // Enter in the answer box checks it once more
  form.Text2->setText(QStringLiteral("(7-2)*(3-1)"));  // and another way of writing it
  QTest::mouseClick(form.Picture1(kKeyCheck), Qt::LeftButton);
  QCOMPARE(form.Label1->text(), correct);
  QCOMPARE(form.State().OK_CNT, 1);

  SolveNextQuestion(form);  // 次>
  QCOMPARE(form.Label1->text(), correct);
  QCOMPARE(form.State().OK_CNT, 2);
  QTest::mouseClick(form.Command1, Qt::LeftButton);
  QCOMPARE(form.State().OK_CNT, 2);

  QCOMPARE(form.focusWidget(), form.Command2);
  form.Text2->setText(DealSolvable(form, [&form] {
    QTest::keyClick(form.Command2, Qt::Key_Return);  // Enter on the focused 次>
  }));
  QTest::keyClick(form.Text2, Qt::Key_Return);
  QCOMPARE(form.Label1->text(), correct);
  QCOMPARE(form.State().OK_CNT, 3);
  TickTo(0);
  QCOMPARE(form.Label3->text(), QStringLiteral(u"3問正解しました"));
}

// Whether a check counts is the game's own decision: a timer held up or running on past the end
// changes nothing.
void TimeAttackWindowTest::countingFollowsTheAttackNotTheTimer() {
  Form1& form = *form_;
  form.Menu().mTimeA->trigger();
  TickTo(kTimed);
  form.Timer1->stop();
  SolveQuestions(2);
  QCOMPARE(form.State().OK_CNT, 2);
  TickTo(0);
  form.Timer1->start();
  SolveQuestions(1);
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
  TickTo(kTimed);
  SolveQuestions(solved);
  TickTo(1);
  QCOMPARE(settings_->Get(kMaxKey), "3.0");  // nothing is stored before the end
  TickTo(0);
  QCOMPARE(form.Label3->text(), QString::number(solved) + QStringLiteral(u"問正解しました"));
  // A new best is stored and shown at once, without waiting for the program to close.
  QCOMPARE(QString::fromStdString(settings_->Get(kMaxKey)), storedMax);
  QCOMPARE(form.Menu().t->text(), shownMax);
}

void TimeAttackWindowTest::closingDuringAnAttackKeepsTheBest() {
  Form1& form = *form_;
  form.Menu().mTimeA->trigger();
  TickTo(40);
  SolveQuestions(7);
  QVERIFY(EndsTheProgram([&form] { form.close(); }));
  QCOMPARE(settings_->Get(kMaxKey), "3");  // the running count is not compared with the best
}

// Copies of the game on one settings file, all started with the best count 3; one of them sets
// a best of 5 while the others run. Another's smaller "best" of 4 and another's closing step
// keep the 5, and the menu of one more shows the 5 when it next opens.
void TimeAttackWindowTest::twoCopiesNeverLowerTheBest() {
  Form1& closing = *form_;
  Form1 better(settings_->Path());
  Form1 smaller(settings_->Path());
  Form1 looking(settings_->Path());
  for (Form1* form : {&better, &smaller, &looking}) {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->State().MAX_CNT, 3);
  }

  PlayAttack(better, 5);
  QCOMPARE(settings_->Get(kMaxKey), "5");

  QCOMPARE(looking.Menu().t->text(), QStringLiteral("3"));
  QCOMPARE(BestCountInTheMenu(looking), QStringLiteral("5"));
  QCOMPARE(looking.State().MAX_CNT, 5);

  PlayAttack(smaller, 4);
  QCOMPARE(smaller.Label3->text(), QStringLiteral(u"4問正解しました"));
  QCOMPARE(settings_->Get(kMaxKey), "5");
  QCOMPARE(smaller.State().MAX_CNT, 5);
  QCOMPARE(smaller.Menu().t->text(), QStringLiteral("5"));

  QCOMPARE(closing.State().MAX_CNT, 3);
  QVERIFY(EndsTheProgram([&closing] { closing.close(); }));
  QCOMPARE(settings_->Get(kMaxKey), "5");
}

void TimeAttackWindowTest::coloursOnThePalette_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::addColumn<bool>("switchedDuringTheLeadIn");  // else in force from the start
  const QPalette light = QApplication::palette();
  QTest::newRow("default light palette") << light << false;
  QTest::newRow("Fusion dark") << DarkPalette(QColor(53, 53, 53), Qt::white) << false;
  QTest::newRow("black window, grey text")
      << DarkPalette(Qt::black, QColor(170, 170, 170)) << false;
  QTest::newRow("dark blue window")
      << DarkPalette(QColor(25, 30, 60), QColor(230, 230, 230)) << false;
  QTest::newRow("desktop turns dark during the attack")
      << DarkPalette(QColor(49, 54, 59), QColor(252, 252, 252)) << true;
}

void TimeAttackWindowTest::coloursOnThePalette() {
  QFETCH(QPalette, palette);
  QFETCH(bool, switchedDuringTheLeadIn);
  Form1& form = *form_;
  const QPalette light = QApplication::palette();
  // The palette reaches a window through the event loop, as a desktop's switch does.
  const auto switchTo = [](const QPalette& to) {
    QApplication::setPalette(to);
    QCoreApplication::processEvents();
  };
  const auto restore = qScopeGuard([switchTo, light] { switchTo(light); });
  if (!switchedDuringTheLeadIn) switchTo(palette);

  struct Step {
    int ta;
    QColor lightColour;  // exactly this on a light palette
  };
  const Step steps[] = {{kTicks, kBlue}, {kTimed, kBlack}, {10, kRed}, {0, kRed}};
  form.Menu().mTimeA->trigger();
  for (const Step& step : steps) {
    TickTo(step.ta);
    if (switchedDuringTheLeadIn && step.ta == kTicks) {
      QCOMPARE(DrawnLabel(form, *form.Label3).text, kBlue);
      switchTo(palette);
    }
    const Drawn drawn = DrawnLabel(form, *form.Label3);
    const QString at = QStringLiteral("TA %1: %2 on %3")
                           .arg(step.ta)
                           .arg(drawn.text.name(), drawn.background.name());
    QCOMPARE(drawn.background, palette.color(QPalette::Window));
    const QColor text = drawn.text;
    if (!IsDarkPalette(palette.color(QPalette::Window), palette.color(QPalette::WindowText))) {
      // The label holds the exact colour; the result's thin strokes blend at their edges.
      QCOMPARE(LabelColour(form.Label3), step.lightColour);
      const int apart = std::abs(text.red() - step.lightColour.red()) +
                        std::abs(text.green() - step.lightColour.green()) +
                        std::abs(text.blue() - step.lightColour.blue());
      QVERIFY2(apart <= 16, qPrintable(at));
      continue;
    }
    QVERIFY2(ContrastRatio(text, drawn.background) >= 4.5, qPrintable(at));
    if (step.lightColour == kBlue) {
      QVERIFY2(text.blue() > std::max(text.red(), text.green()) + 60, qPrintable(at));
    } else if (step.lightColour == kRed) {
      QVERIFY2(text.red() > std::max(text.green(), text.blue()) + 60, qPrintable(at));
    } else {
      QVERIFY2(text == palette.color(QPalette::WindowText), qPrintable(at));
    }
  }
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::TimeAttackWindowTest)
#include "time_attack_window_test.moc"
