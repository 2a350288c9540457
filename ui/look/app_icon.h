// The program's icon, rendered from its SVG source so every size is drawn, not scaled.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace zunoria {

// Offers 16, 32, 48 and 64 logical pixels; each size is rendered from the source when first
// asked for, at the density asked for, and kept until the application object goes away.
QIcon AppIcon();

// One render of the source, logicalSize square, with devicePixelRatio set on the pixmap.
QPixmap AppIconPixmap(int logicalSize, qreal devicePixelRatio);

}  // namespace zunoria
