#pragma once

#include "foundation/Global.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QRegion>

class QObject;
class QWidget;

namespace Tovalin {

// Placement of windows and pop-ups on the desktop. The screen layout is read
// at every call, never cached.

// The point itself when some screen's available area holds it, else the point
// clamped into the available area of the screen it belongs to.
TOVALIN_EXPORT QPoint GetAvailablePoint(const QPoint &point);
// Available area of the first screen holding the point; a null rectangle when none does.
TOVALIN_EXPORT QRect GetCurrentScreen(const QPoint &point);
// rect moved so that it starts on a screen and does not cross the right or
// bottom edge of the widget's screen.
TOVALIN_EXPORT QRect GetAvailableGeometry(const QRect &rect, const QWidget *widget);
// Where popup goes for a global anchor rectangle: below it, or above it when
// there is no room below, kept inside the screen horizontally.
TOVALIN_EXPORT QRect GetBorderAvailableGeometry(const QRect &anchor, const QWidget *popup);
TOVALIN_EXPORT void MoveToScreenCenter(QWidget *widget);

// The widget or its nearest ancestor that is a window and does not inherit
// className (any window when className is null); null when there is none.
TOVALIN_EXPORT QWidget *GetIndependentWindow(QWidget *widget, const char *className = nullptr);
// The object or its nearest ancestor that is a widget and not a pop-up kind of
// window (pop-ups, tools, tooltips, splash screens are passed over).
TOVALIN_EXPORT QWidget *GetParentWindow(QObject *object);

// Window masks with rounded corners.
TOVALIN_EXPORT QRegion RoundedRect(const QRect &rect, int radius);
TOVALIN_EXPORT QRegion RoundedTopRect(const QRect &rect, int radius);
TOVALIN_EXPORT QRegion RoundedLeftRect(const QRect &rect, int radius);
TOVALIN_EXPORT QRegion RoundedRightRect(const QRect &rect, int radius);

// Blocks the calling thread; a negative duration returns at once.
TOVALIN_EXPORT void qSleep(int ms);
// Waits at least ms milliseconds while the event loop keeps running: the
// caller's own slots may run during the wait.
TOVALIN_EXPORT void qWait(int ms);

// Kept for callers that assert the GUI thread; has no effect.
TOVALIN_EXPORT void CheckGUIThread(QObject *object);

// Less-than predicates for sorting rectangles by left or by top edge.
TOVALIN_EXPORT bool RectLessByLeft(const QRect &left, const QRect &right);
TOVALIN_EXPORT bool RectLessByTop(const QRect &left, const QRect &right);

} // namespace Tovalin
