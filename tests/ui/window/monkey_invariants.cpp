/*
 * Judges whether the main window is in a state the game may show, whatever input came before.
 * BrokenInvariant holds the displayed texts against strict formats, compares the question and the
 * best count with the game's state, then looks at the keys and the open windows. It stops at the
 * first mismatch and returns it as text, so an empty string means that everything held.
 */
#include "tests/ui/window/monkey_invariants.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "game/puzzle_state.h"
#include "info/game_facts.h"
#include "tests/ui/window_test_support.h"
#include "ui/keypad/key_button.h"
#include "ui/menu/menu_window.h"
#include "ui/window/form1.h"

namespace zunoria::testing {
namespace {

// A value's decimal text: a plain number below 10^15, beyond that the shortest exact form.
bool IsNumberText(const QString& text) {
  // The first form takes -2 and 7.5 but not 007 or 2.50; the second takes 1.5e+15.
  static const QRegularExpression number(
      QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$|^-?[1-9](\\.[0-9]*[1-9])?e\\+[0-9]+$"));
  return number.match(text).hasMatch();
}

// The instruction, a verdict or one of the evaluator's messages.
bool IsGameLine(const QString& line) {
  for (std::string_view text : {kInstruction, kVerdictCorrect, kMsgWrongDigits,
                                kMsgUnbalancedParens, kMsgBadExpression, kMsgRemainder}) {
    if (line == Utf8(text)) return true;
  }
  const QString wrong = Utf8(kVerdictWrongPrefix);
  // Ten is the target, so a "wrong" verdict showing 10 would contradict itself.
  return line.startsWith(wrong) && IsNumberText(line.mid(wrong.size())) &&
         line.mid(wrong.size()) != QStringLiteral("10");
}

// Today's five's progress: which question of the five, its level and the seconds on it.
bool IsDailyLine(const QString& line) {
  static const QRegularExpression daily(QStringLiteral(u"^[1-5]/5 ★[1-5] (0|[1-9][0-9]*)秒$"));
  return daily.match(line).hasMatch();
}

// Empty, the lead-in's 3 to 1, the minute's 60 to 1, or the result.
bool IsTimeAttackLine(const QString& line) {
  if (line.isEmpty()) return true;
  bool whole = false;
  const int n = line.toInt(&whole);
  // Comparing with the number written out again rejects forms that toInt() accepts, such as "07"
  // or "+7".
  if (whole) return n >= 1 && n <= facts::kAttackSeconds && line == QString::number(n);
  const QString suffix = Utf8(kTimeAttackResultSuffix);
  // toInt() gives 0 for text that is no number, and "0" then differs from that text, so it is
  // rejected as well.
  return line.endsWith(suffix) && line.size() > suffix.size() &&
         QString::number(line.chopped(suffix.size()).toInt()) == line.chopped(suffix.size());
}

}  // namespace

bool IsGameDialog(const QString& objectName) {
  for (const std::string_view name :
       {facts::kAboutBoxName, facts::kAnswerBoxName, facts::kHintBoxName, facts::kHowToPlayName,
        facts::kOwnQuestionName, facts::kDailyResultName, facts::kQuestionMapName}) {
    if (objectName == Utf8(name)) return true;
  }
  return false;
}

// heldKey is the one key that may be down; a value outside 0 to 19 means that none may.
QString BrokenInvariant(Form1& form, int heldKey) {
  const PuzzleState& state = form.State();
  const QString digits = form.Text1->text();
  if (!digits.isEmpty()) {
    if (!IsQuestion(digits)) return "Text1 holds \"" + digits + "\"";
    const std::string question = state.DIGIT[0] + state.DIGIT[1] + state.DIGIT[2] + state.DIGIT[3];
    if (digits != Utf8(question)) return "Text1 shows " + digits + ", not the question";
  }
  if (!IsGameLine(form.Label1->text())) return "Label1 holds \"" + form.Label1->text() + "\"";
  if (!IsTimeAttackLine(form.Label3->text()) && !IsDailyLine(form.Label3->text())) {
    return "Label3 holds \"" + form.Label3->text() + "\"";
  }
  if (state.OK_CNT < 0) return "OK_CNT is " + QString::number(state.OK_CNT);
  if (state.MAX_CNT < 0) return "MAX_CNT is " + QString::number(state.MAX_CNT);
  if (form.Menu().t->text() != QString::number(state.MAX_CNT)) {
    return "the menu shows the best count " + form.Menu().t->text() + ", not " +
           QString::number(state.MAX_CNT);
  }
  for (int key = 0; key < 20; ++key) {
    const bool held = key == heldKey;
    if (form.Picture1(key)->isDown() != held) {
      // The message names the face actually seen, the opposite of the expected one: a held key is
      // reported only when raised.
      return QStringLiteral("key %1 shows its %2 face while %3")
          .arg(key)
          .arg(held ? "raised" : "pressed")
          .arg(held ? "held" : "not held");
    }
  }
  int dialogs = 0;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    // Hidden windows do not count. A visible popup does, and is reported unless its object name is
    // among the dialogs'.
    if (!window->isVisible() || window == &form) continue;
    if (!IsGameDialog(window->objectName())) {
      return QStringLiteral("a window is open: %1 \"%2\" (%3)")
          .arg(window->metaObject()->className(), window->objectName(), window->windowTitle());
    }
    ++dialogs;
  }
  if (dialogs > 1) return QStringLiteral("%1 dialogs are open at once").arg(dialogs);
  if (!form.isVisible()) return QStringLiteral("the main window has gone");
  return {};
}

}  // namespace zunoria::testing
