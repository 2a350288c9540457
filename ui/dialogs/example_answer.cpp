#include "ui/dialogs/example_answer.h"

#include <algorithm>

#include <QCoreApplication>
#include <QMessageBox>

#include "game/difficulty.h"
#include "game/solver.h"
#include "info/game_facts.h"
#include "ui/look/game_texts.h"
#include "ui/look/utf8_text.h"

namespace zunoria {
namespace {

// Enough to show that there are other ideas, few enough to leave some to find.
constexpr std::size_t kShownAnswers = 5;

}  // namespace

QString NoAnswerText() {
  return QCoreApplication::translate("ExampleAnswer",
                                     "この問題は割り切れる計算だけでは10にできません");
}

QString ExampleAnswerText(const PuzzleState& state, const FoundAnswers& found) {
  const std::vector<Answer> answers = FindAnswerClasses(state);
  if (answers.empty()) return NoAnswerText();
  const std::size_t shown = std::min(answers.size(), kShownAnswers);
  QString text;
  for (std::size_t k = 0; k < shown; ++k) {
    text += QString::fromStdString(answers[k].text);
    if (found.Found(answers[k])) text += QStringLiteral(u" ✓");
    text += QLatin1Char('\n');
  }
  const int all = static_cast<int>(answers.size());
  const int more = static_cast<int>(answers.size() - shown);
  // A blank line keeps the count from reading as one more answer.
  text += u'\n' + QCoreApplication::translate("ExampleAnswer", "全部で %n 通り", nullptr, all);
  if (answers.size() > shown)
    text += u'\n' + QCoreApplication::translate("ExampleAnswer", "ほかに %n 通り", nullptr, more);
  return text + u'\n' +
         QCoreApplication::translate("ExampleAnswer", "見つけた解答 %1/%2")
             .arg(found.CountFound(answers))
             .arg(answers.size());
}

QString LevelText(const PuzzleState& state) {
  const int level = QuestionLevel(state);
  // No level to speak of, rather than a level named 答えなし.
  if (level == kNoAnswerLevel)
    return QCoreApplication::translate("ExampleAnswer", "答えのない問題です");
  return QCoreApplication::translate("ExampleAnswer", "難しさ %1").arg(ShownLevel(level));
}

QMessageBox* ShowAnswerHelp(QWidget* owner, const QString& title, const QString& text,
                            const QString& objectName, const QString& level) {
  auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, owner);
  // Apart from the text, which the tests and a screen reader's first reading keep as it was.
  if (!level.isEmpty()) box->setInformativeText(level);
  box->setObjectName(objectName);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
  return box;
}

QMessageBox* OpenExampleAnswer(QWidget* owner, const PuzzleState& state,
                               const FoundAnswers& found) {
  return ShowAnswerHelp(owner, MenuCaption("mAnswer"), ExampleAnswerText(state, found),
                        Utf8Text(facts::kAnswerBoxName), LevelText(state));
}

}  // namespace zunoria
