/*
 * Takes one rung from the caller's climb per call, words it and opens it in a help box.
 */
#include "ui/hint_box.h"

#include <QMessageBox>

#include "ui/example_answer.h"

namespace zunoria {

QString HintText(const HintClimb::Rung& rung) {
  if (rung.text.empty()) return NoAnswerText();
  // Rung 2 of 3 starts "ヒント 2/3"; the text is joined after both arg calls, so a %1 inside it stays
  // literal.
  return QStringLiteral(u"ヒント %1/%2\n").arg(rung.index).arg(rung.count) +
         QString::fromStdString(rung.text);
}

QMessageBox* ShowHint(QWidget* owner, const PuzzleState& state, HintClimb& climb) {
  return ShowAnswerHelp(owner, QStringLiteral(u"ヒント"), HintText(climb.Next(state)),
                        QStringLiteral("frmHint"), LevelText(state));
}

}  // namespace zunoria
