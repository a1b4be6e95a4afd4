#pragma once

#include "foundation/Global.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>

class QWidget;

namespace Tovalin {

// The available geometry of the screen that holds the widget's window (the
// primary screen before the window has one).
TOVALIN_EXPORT QRect availableScreenGeometry(const QWidget *widget);

// Where a drop-down panel of the given size goes in the available area of a
// screen. anchor is the global point where the panel's top-left would sit
// under the field (its left edge, two pixels above its bottom), anchorHeight
// the field's height. The panel is kept inside the area horizontally, opens
// above the field when it does not fit below and there is more room above,
// and is shortened to the larger room; it is never shorter than
// minimumHeight.
TOVALIN_EXPORT QRect placeDropPanel(const QRect &available, const QPoint &anchor, int anchorHeight, int width,
                                    int height, int minimumHeight);

} // namespace Tovalin
