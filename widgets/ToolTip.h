#pragma once

#include "foundation/Global.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>

class QWidget;

namespace Tovalin {

// The library's tooltips, in place of QToolTip. At most one tip is on screen:
// a classic tip next to the pointer, a bubble pointing at a global point, or a
// bubble in one of twelve positions around a widget (chosen by the caller or
// found so that the bubble stays on the desktop).
//
// A tip without a display time closes on the first click, focus change, wheel
// turn or activation change anywhere in the application, when the pointer
// leaves a widget, or when it leaves the tip's rect.
class TOVALIN_EXPORT CToolTip
{
public:
    // Where the bubble lies around its target; its arrow is on the edge that
    // faces the target.
    enum Direction {
        BelowLeft = 0,
        BelowCenter = 1,
        BelowRight = 2,
        RightBottom = 3,
        RightCenter = 4,
        RightTop = 5,
        AboveRight = 6,
        AboveCenter = 7,
        AboveLeft = 8,
        LeftTop = 9,
        LeftCenter = 10,
        LeftBottom = 11,
    };

    // Classic tip at the global pointer position pos for w; rect (in w's
    // coordinates) is where the pointer may move without closing the tip.
    // With a widget the tip becomes a bubble around it.
    static void showText(const QPoint &pos, const QString &text, QWidget *w, const QRect &rect);
    static void showText(const QPoint &pos, const QString &text, QWidget *w);

    // Bubble centred above the global point pos, its arrow touching pos;
    // rect is in global coordinates.
    static void showText(const QString &text, const QPoint &pos);
    static void showText(const QString &text, const QPoint &pos, const QRect &rect);

    // Bubble pointing at the global rectangle area (a part of a widget, such
    // as one tab): centred above it, below it when the screen has no room
    // above, and kept on the screen. rect is in global coordinates.
    static void showText(const QString &text, const QRect &area, const QRect &rect);

    // Bubble around w at direction d; msec > 0 keeps it for that long
    // whatever happens meanwhile.
    static void showText(const QString &text, QWidget *w, Direction d, const QRect &rect, int msec);
    static void showText(const QString &text, QWidget *w, Direction d, int msec = 0);

    // Hides the tip without deleting it.
    static void hideTipImmediately();
    static bool isVisible();
    static QString text();
    static void setContentMargins(int left, int top, int right, int bottom);

    CToolTip() = delete;
};

} // namespace Tovalin
