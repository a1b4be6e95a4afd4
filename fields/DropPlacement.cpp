/*
 * Computes where a drop-down panel goes on its screen, from plain rectangles and without touching
 * the panel itself.
 */
#include "fields/DropPlacement.h"

#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace Tovalin {

QRect availableScreenGeometry(const QWidget *widget)
{
    QScreen *screen = nullptr;
    if (widget) {
        const QWidget *window = widget->window();
        if (window->windowHandle())
            screen = window->windowHandle()->screen();
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect placeDropPanel(const QRect &available, const QPoint &anchor, int anchorHeight, int width, int height,
                     int minimumHeight)
{
    QPoint pos = anchor;
    const int w = qMin(width, available.width());
    if (pos.x() + w > available.x() + available.width())
        pos.setX(available.x() + available.width() - w);
    if (pos.x() < available.x())
        pos.setX(available.x());
    const int above = pos.y() - anchorHeight - available.top() + 2;
    const int below = available.bottom() - pos.y();
    int h = qMax(height, minimumHeight);
    if (h > below) {
        h = qMin(h, qMax(above, below));
        // With an area of 1920 x 1040 at the origin, an anchor at y = 900, a field 32 high and a
        // panel of 200, below is 139 and above is 870. The panel moves to y = 900 + 2 - 200 - 32 =
        // 670 and ends where the field begins, at 870.
        if (above > below)
            pos.setY(pos.y() + 2 - h - anchorHeight);
    }
    return QRect(pos, QSize(w, h));
}

} // namespace Tovalin
