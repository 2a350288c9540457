// The time attack's view: the countdown label and its colour, and Timer1.
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "game/time_attack.h"
#include "ui/look/text_colour.h"
#include "ui/menu/menu_window.h"
#include "ui/play/time_attack_view.h"

namespace zunoria {
namespace {

// Feeds hand-made steps straight to a TimeAttackView and reads the outcome off the label and timer
// it was lent, with no game behind it. Each test builds its own fixture, so no state passes
// between them. The label is a child of the widget, so a palette set on the widget reaches the
// label by inheritance, which the colour tests rely on.
struct Window {
  QWidget window;
  QLabel* label3 = new QLabel(&window);
  QTimer timer1;
  // Declared last, as it works on the label and timer above: they exist before it and outlive it.
  TimeAttackView view{*label3, timer1};
};

TimeAttackStep Label(const char* text, bool stopTimer = false) {
  TimeAttackStep step;
  step.label = text;
  step.stopTimer = stopTimer;
  return step;
}

TimeAttackStep Phase(CountdownPhase phase) {
  TimeAttackStep step;
  step.phase = phase;
  return step;
}

// The role a QLabel draws its text in, resolved with what it inherits from the window.
QColor LabelColour(const Window& w) { return w.label3->palette().color(QPalette::WindowText); }

class TimeAttackViewTest : public QObject {
  Q_OBJECT

 private slots:
  void stepsStartAndStopTheClock();
  void labelDescribedByItsText();
  void eachPhaseHasItsColour_data();
  void eachPhaseHasItsColour();
  void colourFollowsThePalette();
};

void TimeAttackViewTest::stepsStartAndStopTheClock() {
  Window w;
  TimeAttackStep begin = Label("3");
  begin.startTimer = true;
  w.view.Show(begin);
  QVERIFY(w.timer1.isActive());
  // A step asking for neither start nor stop leaves the clock running.
  w.view.Show(Label("5"));
  QVERIFY(w.timer1.isActive());
  w.view.Show(Label("5問正解しました", true));
  QVERIFY(!w.timer1.isActive());
  QCOMPARE(w.label3->text(), QStringLiteral("5問正解しました"));
}

void TimeAttackViewTest::labelDescribedByItsText() {
  Window w;
  w.view.Show(Label("3"));
  QCOMPARE(w.label3->text(), QStringLiteral("3"));
  QCOMPARE(w.label3->accessibleDescription(), QStringLiteral("3"));
  w.view.Show(Phase(CountdownPhase::kHurry));  // no label: the text stays
  QCOMPARE(w.label3->text(), QStringLiteral("3"));
}

void TimeAttackViewTest::eachPhaseHasItsColour_data() {
  QTest::addColumn<CountdownPhase>("phase");
  QTest::addColumn<QColor>("colour");
  QTest::newRow("lead-in blue") << CountdownPhase::kLeadIn << QColor(0, 0, 255);
  QTest::newRow("timed minute black") << CountdownPhase::kTimed << QColor(0, 0, 0);
  QTest::newRow("hurry red") << CountdownPhase::kHurry << QColor(255, 0, 0);
}

void TimeAttackViewTest::eachPhaseHasItsColour() {
  QFETCH(CountdownPhase, phase);
  QFETCH(QColor, colour);
  Window w;
  // Fixed black on white, so the exact colours expected do not hang on the desktop's palette.
  QPalette light = w.window.palette();
  light.setColor(QPalette::Window, Qt::white);
  light.setColor(QPalette::WindowText, Qt::black);
  w.window.setPalette(light);
  w.view.Show(Phase(phase));
  QCOMPARE(LabelColour(w), colour);
}

void TimeAttackViewTest::colourFollowsThePalette() {
  Window w;
  const QColor before = LabelColour(w);
  w.view.Show(Phase(CountdownPhase::kLeadIn));
  // Reads the window's palette at each call, so it gives the expected colour both before and after
  // the switch.
  const auto meant = [&w] {
    const QPalette& own = w.window.palette();
    return TextColourOn(kLeadInColour, own.color(QPalette::Window),
                        own.color(QPalette::WindowText));
  };
  QCOMPARE(LabelColour(w), meant());
  QVERIFY(LabelColour(w) != before);
  QPalette dark = w.window.palette();
  dark.setColor(QPalette::Window, Qt::black);
  dark.setColor(QPalette::WindowText, Qt::white);
  // No further step is shown: the palette change alone has to recolour the label.
  w.window.setPalette(dark);
  QCOMPARE(LabelColour(w), meant());
  // Without this difference, a colour left over from a white window could pass the comparison
  // above.
  QVERIFY(meant() != TextColourOn(kLeadInColour, Qt::white, Qt::black));
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::TimeAttackViewTest)
#include "time_attack_view_test.moc"
