/*
 * Words a hint and shows it in the shared answer box; ShowHint takes the next rung from climb, so
 * that object must be kept between calls.
 */
#include "ui/dialogs/hint_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "info/game_facts.h"
#include "ui/dialogs/example_answer.h"
#include "ui/look/game_texts.h"
#include "ui/look/utf8_text.h"

namespace zunoria {

QString HintText(const HintClimb::Rung& rung) {
  // An empty text marks a question without an answer, so no step count precedes it.
  if (rung.text.empty()) return NoAnswerText();
  return QCoreApplication::translate("HintBox", "ヒント %1/%2").arg(rung.index).arg(rung.count) +
         u'\n' + HintRungText(rung);
}

QMessageBox* ShowHint(QWidget* owner, const PuzzleState& state, HintClimb& climb) {
  return ShowAnswerHelp(owner, MenuCaption("mHint"), HintText(climb.Next(state)),
                        Utf8Text(facts::kHintBoxName), LevelText(state));
}

}  // namespace zunoria
