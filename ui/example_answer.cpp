#include "ui/example_answer.h"

#include <QMessageBox>

#include "game/solver.h"
#include "ui/fonts.h"

namespace zunoria {

QString ExampleAnswerText(const PuzzleState& state) {
  const std::vector<std::string> answers = FindAnswers(state);
  if (answers.empty()) {
    return QStringLiteral(u"この問題は割り切れる計算だけでは10にできません");
  }
  return QStringLiteral(u"%1\n（全部で %2 通りの解答があります）")
      .arg(QString::fromStdString(answers.front()))
      .arg(answers.size());
}

QMessageBox* ShowExampleAnswer(QWidget* owner, const PuzzleState& state) {
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral(u"解答例"),
                              ExampleAnswerText(state), QMessageBox::Ok, owner);
  box->setObjectName(QStringLiteral("frmAnswer"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  box->setFont(ControlFont());
  // Shown without a nested event loop, as the about box is: the game's own clock never waits.
  box->show();
  return box;
}

}  // namespace zunoria
