// The program's icon, drawn from its SVG source at every size rather than scaled: at build time
// for the sizes the desktop and the about box ask for, at run time for any other.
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
