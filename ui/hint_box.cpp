#include "ui/hint_box.h"

#include <QMessageBox>

#include "game/hint.h"
#include "ui/example_answer.h"

namespace zunoria {

QString HintText(const PuzzleState& state) {
  const std::string step = HintStep(state);
  if (step.empty()) return NoAnswerText();
  return QStringLiteral(u"まず %1 を計算してみましょう").arg(QString::fromStdString(step));
}

QMessageBox* ShowHint(QWidget* owner, const PuzzleState& state) {
  return ShowAnswerHelp(owner, QStringLiteral(u"ヒント"), HintText(state),
                        QStringLiteral("frmHint"));
}

}  // namespace zunoria
