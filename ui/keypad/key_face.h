// The keypad's twenty keys: what each one types, what a screen reader calls it, and its two
// faces, drawn in code so they are sharp at any device pixel ratio.
#pragma once

#include <QChar>
#include <QColor>
#include <QPixmap>
#include <QString>

class QPalette;

namespace zunoria {

// Keys in the keypad's table order: 7 8 9 / 4 5 6 * 1 2 3 - 0 ( ) + left right Del =.
inline constexpr int kKeyCount = 20;
// Keys 0 to 15 type a character; the last four move the caret, delete and check.
inline constexpr int kCharacterKeys = 16;
inline constexpr int kKeyLeft = 16;
inline constexpr int kKeyRight = 17;
inline constexpr int kKeyDelete = 18;
inline constexpr int kKeyCheck = 19;
// Both faces of a key are this many logical pixels square at the game's 100 % size; at another
// size the whole face, frame and glyph, grows with the key.
inline constexpr int kKeyFaceSize = 17;

// The character keys 0 to 15 type; QChar() for the other keys and for numbers out of range.
QChar KeyCharacter(int key);

// The key's character, or "左", "右", "削除", "=" for keys 16 to 19; empty out of range.
QString KeyAccessibleName(int key);

// The colours of a key: its face, the four lines of its raised frame, and its glyph, which the
// focus ring shares.
struct KeyColours {
  QColor face;
  QColor highlight;     // the frame's top and left
  QColor shadow;        // the inner line of its bottom and right
  QColor bottomShadow;  // the outer bottom line
  QColor darkShadow;    // the outer right line and a pressed key's frame
  QColor glyph;
};

// The classic grey keys on a light palette, exactly; on a dark one the keys follow the palette's
// buttons, with a light glyph that keeps at least the game's least text contrast on the face.
KeyColours KeyColoursFor(const QPalette& palette);

// The raised or pressed face of a key, side logical pixels square (kKeyFaceSize unless given) at
// the given device pixel ratio, which is set on the pixmap: one device pixel of the pixmap to one
// of the screen. The frame lines are whole device pixels thick. A key number out of range gives a
// face without a glyph.
QPixmap DrawKeyFace(int key, bool pressed, qreal devicePixelRatio);
QPixmap DrawKeyFace(int key, bool pressed, qreal devicePixelRatio, const KeyColours& colours);
QPixmap DrawKeyFace(int key, bool pressed, int side, qreal devicePixelRatio,
                    const KeyColours& colours);

}  // namespace zunoria
