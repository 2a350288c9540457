// The "example answer" box: the simplest answers the solver finds for the current question,
// and which of them the player has found.
#pragma once

#include <QString>

#include "game/found_answers.h"
#include "game/puzzle_state.h"

class QMessageBox;
class QWidget;

namespace zunoria {

// The box's text for a question: its simplest answer and up to four more essentially different
// ones, one a line, each the player has found marked, how many there are and how many of them
// are not shown, and how many the player has found; or why there is none.
QString ExampleAnswerText(const PuzzleState& state, const FoundAnswers& found);

// What both the example answer and the hint say for a question without an answer.
QString NoAnswerText();

// Opens the box, modal, in front of owner; it deletes itself when closed.
QMessageBox* OpenExampleAnswer(QWidget* owner, const PuzzleState& state, const FoundAnswers& found);

// The question's level as both boxes show it under their text: "難しさ ★3".
QString LevelText(const PuzzleState& state);

// A box like the example answer's: modal, deleting itself when closed, shown without a nested
// event loop so the game's own clock never waits. level, when given, stands under the text.
QMessageBox* ShowAnswerHelp(QWidget* owner, const QString& title, const QString& text,
                            const QString& objectName, const QString& level = {});

}  // namespace zunoria
