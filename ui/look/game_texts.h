// What the game's rules and shared facts say to the player, made here in the player's language
// from what they report: the menu's captions, the instruction, a check's verdict, a level, why
// an own question is refused, a hint, the time attack's result and why the records are away.
#pragma once

#include <string_view>

#include <QString>

#include "game/hint.h"
#include "game/own_question.h"
#include "records/availability.h"

namespace zunoria {

// The caption of the menu item called name (info/facts.txt), which is also the title of the box
// it opens.
QString MenuCaption(std::string_view name);

// The line over the question.
QString InstructionText();

// A verdict as the check writes it (and the records keep it).
QString VerdictText(std::string_view verdict);

// "★1".."★5", or 答えなし's words for a question without an answer.
QString ShownLevel(int level);

// Why typed is refused as a question; empty when it is taken.
QString RefusalText(const OwnQuestion& read);

// The hint on rung, without its heading; empty when the question has no answer.
QString HintRungText(const HintClimb::Rung& rung);

// The time attack's label as the game writes it: the seconds, or at the end the result.
QString AttackLabelText(std::string_view label);

// One line on why the records are not kept; empty while they are.
QString RecordsProblemText(const records::Availability& availability);

}  // namespace zunoria
