/*
 * Plays one scripted round of the real game and prints what it observes to stdout as name=value
 * lines. The round opens the window on the settings file, checks one answer, asks for the next
 * question, plays a time attack to its end and closes the window. Nothing is asserted here: a step
 * that goes wrong shows only in its line, and the return value is 0 regardless.
 */
#include "tests/ui/window/fault_player.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/closing_step.h"
#include "settings/settings_file.h"
#include "tests/ui/window_test_support.h"
#include "ui/look/twips.h"
#include "ui/look/utf8_text.h"
#include "ui/menu/menu_window.h"
#include "ui/window/form1.h"

namespace zunoria::testing {
namespace {

void Report(const char* name, const QString& value) {
  std::printf("%s=%s\n", name, value.toUtf8().constData());
}

void ReportNumber(const char* name, long long value) { std::printf("%s=%lld\n", name, value); }

void ReportFlag(const char* name, bool value) { ReportNumber(name, value ? 1 : 0); }

}  // namespace

int PlayOneRound(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Only the game's own closing step may end the round, not the last window going away.
  QApplication::setQuitOnLastWindowClosed(false);
  SetUpApplication();
  Form1 form(SettingsFilePath());
  // Declared after the form, so it is destroyed first.
  ClosingStep closing(form);
  form.show();
  ReportNumber("user", ::geteuid());
  ReportFlag("shown", QTest::qWaitForWindowExposed(&form));
  const QString instruction = Utf8Text(kInstruction);
  ReportFlag("instruction", form.Label1->text() == instruction);
  ReportFlag("question", IsQuestion(form.Text1->text()));
  ReportNumber("best", form.State().MAX_CNT);
  Report("menu best", form.Menu().t->text());

  SetQuestion7231(form);
  // Uses all four digits but comes to 13, whereas 7+3*(2-1) comes to 10.
  QTest::keyClicks(form.Text2, QStringLiteral("7+3*2/1"));
  QTest::keyClick(form.Text2, Qt::Key_Return);
  Report("check", form.Label1->text());
  QTest::mouseClick(form.Command2, Qt::LeftButton);
  ReportFlag("next", form.Label1->text() == instruction && form.Text2->text().isEmpty() &&
                         IsQuestion(form.Text1->text()));

  // A time attack that beats the best count, so the best is written while the game runs.
  form.Menu().mTimeA->trigger();
  // The lead-in has to pass before any solving, because the count starts again from 0 when the
  // minute begins.
  for (int tick = 0; tick < facts::kAttackLeadInSeconds; ++tick) form.TimeAttackTick();
  Report("attack", form.Label3->text());
  // Fixed before the attack ends, as the best may change then: a best of 3 means solving 4.
  const int solved = form.State().MAX_CNT + 1;
  for (int i = 0; i < solved; ++i) SolveNextQuestion(form);
  // The tick limit keeps the round from hanging if the timer never stops.
  for (int tick = 0; tick < testing::kAttackTicks && form.Timer1->isActive(); ++tick) {
    form.TimeAttackTick();
  }
  ReportNumber("solved", solved);
  Report("result", form.Label3->text());
  ReportNumber("best after", form.State().MAX_CNT);
  Report("menu best after", form.Menu().t->text());

  // Read while the window is still open.
  ReportNumber("xpos", PixelsToTwips(form.pos().x()));
  ReportNumber("ypos", PixelsToTwips(form.pos().y()));
  ReportFlag("ended", EndsTheProgram([&form] { form.close(); }, 20000));
  ReportFlag("closed", form.isHidden());
  std::fflush(stdout);
  return 0;
}

}  // namespace zunoria::testing
