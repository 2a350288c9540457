/*
 * Takes the next rung from the caller's climb and shows it in the box that ShowAnswerHelp builds,
 * with its place on the ladder, or with the no-answer words alone when the rung's text is empty.
 */
#include "ui/dialogs/hint_box.h"

#include <QMessageBox>

#include "info/game_facts.h"
#include "ui/dialogs/example_answer.h"
#include "ui/look/utf8_text.h"

namespace zunoria {

QString HintText(const HintClimb::Rung& rung) {
  if (rung.text.empty()) return NoAnswerText();
  return QStringLiteral(u"ヒント %1/%2\n").arg(rung.index).arg(rung.count) +
         QString::fromStdString(rung.text);
}

QMessageBox* ShowHint(QWidget* owner, const PuzzleState& state, HintClimb& climb) {
  return ShowAnswerHelp(owner, Utf8Text(facts::Caption("mHint")), HintText(climb.Next(state)),
                        Utf8Text(facts::kHintBoxName), LevelText(state));
}

}  // namespace zunoria
