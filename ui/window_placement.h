// Where the main window opens: centred on the screen, or where it was when it last closed.
#pragma once

#include <optional>
#include <string_view>

#include <QList>
#include <QPoint>
#include <QRect>

namespace zunoria {

// The left (or top) edge that centres a window of outer extent outerTwips on a screen of
// extent screenTwips: the difference rounded halves to even, then halved with the fraction
// dropped.
int CentredEdgeTwips(double screenTwips, double outerTwips);

// The stored frame position, converted to pixels; nothing when a coordinate is too large to be
// a window position at all.
std::optional<QPoint> StoredPosition(std::string_view xposText, std::string_view yposText);

// Whether any part of the title bar strip lies on one of the screens; a window whose title bar
// is nowhere on screen cannot be dragged back by the player.
bool TitleBarOnScreen(const QRect& titleBar, const QList<QRect>& screens);

// The frame position the closing step stores: the window's own where the platform tells it;
// elsewhere (Wayland) none when one is stored already, so a good one is never replaced by a
// meaningless 0, 0, else the centred one, since the best count is read back only beside a
// position.
std::optional<QPoint> PositionToStore(bool platformKnowsPosition, bool positionStored,
                                      const QPoint& actual, const QPoint& centred);

}  // namespace zunoria
