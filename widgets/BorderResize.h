#pragma once

#include "foundation/Global.h"

#include <QtCore/QRect>

class QWindow;

namespace Tovalin {

// Border resizing of frameless windows: where a point lies on the border,
// the cursor it shows and the window-system call that starts the resize.

// Hit-test codes of a point, the values the window systems use.
enum BorderHitCode : unsigned int {
    HitClient = 1,
    HitLeft = 10,
    HitRight = 11,
    HitTop = 12,
    HitTopLeft = 13,
    HitTopRight = 14,
    HitBottom = 15,
    HitBottomLeft = 16,
    HitBottomRight = 17
};

// Which border bands a point lies in.
struct BorderHit
{
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
};

// Bands of point (x, y) of a width x height window with bands margin wide.
// Unsigned on purpose: a point past the right or bottom edge counts as inside
// for those two, one left of or above the window as outside every band.
TOVALIN_EXPORT BorderHit BorderHitAt(unsigned int x, unsigned int y, unsigned int width,
                                     unsigned int height, unsigned int margin);
// Code of the bands; corners win over edges.
TOVALIN_EXPORT unsigned int BorderHitTestCode(const BorderHit &hit);
// The resize cursor of the bands, the arrow off the border.
TOVALIN_EXPORT Qt::CursorShape BorderCursorShape(const BorderHit &hit);
// Edges a code resizes; none for HitClient or an unknown code.
TOVALIN_EXPORT Qt::Edges BorderHitEdges(unsigned int code);

// The geometry a resize from start gives after the pointer moved by delta
// on edges, kept within minimum and maximum; the opposite edges stay put.
TOVALIN_EXPORT QRect BorderResizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta,
                                           const QSize &minimum, const QSize &maximum);

// Asks the window system to resize window from edges; false when it cannot
// (offscreen, no window manager), in which case the caller resizes itself.
TOVALIN_EXPORT bool StartSystemResize(QWindow *window, Qt::Edges edges);

// The call StartSystemResize makes; tests put a recorder in its place.
// Null restores the window system's own. Returns the previous function.
using SystemResizeFunction = bool (*)(QWindow *window, Qt::Edges edges);
TOVALIN_EXPORT SystemResizeFunction SetSystemResizeFunction(SystemResizeFunction function);

} // namespace Tovalin
