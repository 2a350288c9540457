// The glyphs on the keypad's key faces, drawn as shapes rather than text so they look the
// same whatever fonts are installed. Each draws in the painter's pen colour into a 13-pixel-square
// cell whose top-left corner is the painter's origin, in logical pixels.
#pragma once

#include <QChar>

class QPainter;

namespace zunoria {

// A digit, one of + - * / ( ) or =; nothing for any other character.
void DrawCharacterGlyph(QPainter& painter, QChar character);
void DrawArrowGlyph(QPainter& painter, bool pointsLeft);
void DrawDelGlyph(QPainter& painter);

}  // namespace zunoria
