#include "widgets/BorderResize.h"

#include <QtGui/QWindow>

#include <algorithm>

namespace Tovalin {

namespace {

bool windowSystemResize(QWindow *window, Qt::Edges edges)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    return window && window->startSystemResize(edges);
#else
    Q_UNUSED(window);
    Q_UNUSED(edges);
    return false;
#endif
}

SystemResizeFunction s_systemResize = &windowSystemResize;

// One axis of a resize: the moving edge follows the pointer while the
// length stays within its limits.
void resizeAxis(int &low, int &high, bool moveLow, bool moveHigh, int delta, int minimum, int maximum)
{
    const int length = high - low + 1;
    if (moveLow) {
        const int target = std::min(std::max(length - delta, minimum), maximum);
        low = high - target + 1;
    } else if (moveHigh) {
        const int target = std::min(std::max(length + delta, minimum), maximum);
        high = low + target - 1;
    }
}

} // namespace

BorderHit BorderHitAt(unsigned int x, unsigned int y, unsigned int width, unsigned int height,
                      unsigned int margin)
{
    BorderHit hit;
    hit.left = x <= margin;
    hit.right = width - x <= margin;
    hit.top = y <= margin;
    hit.bottom = height - y <= margin;
    return hit;
}

unsigned int BorderHitTestCode(const BorderHit &hit)
{
    if (hit.left && hit.top)
        return HitTopLeft;
    if (hit.right && hit.top)
        return HitTopRight;
    if (hit.left && hit.bottom)
        return HitBottomLeft;
    if (hit.right && hit.bottom)
        return HitBottomRight;
    if (hit.left)
        return HitLeft;
    if (hit.right)
        return HitRight;
    if (hit.top)
        return HitTop;
    if (hit.bottom)
        return HitBottom;
    return HitClient;
}

Qt::CursorShape BorderCursorShape(const BorderHit &hit)
{
    if ((hit.left && hit.bottom) || (hit.right && hit.top))
        return Qt::SizeBDiagCursor;
    if ((hit.right && hit.bottom) || (hit.left && hit.top))
        return Qt::SizeFDiagCursor;
    if (hit.left || hit.right)
        return Qt::SizeHorCursor;
    if (hit.top || hit.bottom)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

Qt::Edges BorderHitEdges(unsigned int code)
{
    switch (code) {
    case HitLeft: return Qt::LeftEdge;
    case HitRight: return Qt::RightEdge;
    case HitTop: return Qt::TopEdge;
    case HitBottom: return Qt::BottomEdge;
    case HitTopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case HitTopRight: return Qt::TopEdge | Qt::RightEdge;
    case HitBottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case HitBottomRight: return Qt::BottomEdge | Qt::RightEdge;
    default: return Qt::Edges();
    }
}

QRect BorderResizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta,
                            const QSize &minimum, const QSize &maximum)
{
    int left = start.left(), right = start.right(), top = start.top(), bottom = start.bottom();
    const int minWidth = std::max(minimum.width(), 1), minHeight = std::max(minimum.height(), 1);
    resizeAxis(left, right, edges & Qt::LeftEdge, edges & Qt::RightEdge, delta.x(), minWidth,
               std::max(maximum.width(), minWidth));
    resizeAxis(top, bottom, edges & Qt::TopEdge, edges & Qt::BottomEdge, delta.y(), minHeight,
               std::max(maximum.height(), minHeight));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool StartSystemResize(QWindow *window, Qt::Edges edges)
{
    return s_systemResize(window, edges);
}

SystemResizeFunction SetSystemResizeFunction(SystemResizeFunction function)
{
    const SystemResizeFunction previous = s_systemResize;
    s_systemResize = function ? function : &windowSystemResize;
    return previous;
}

} // namespace Tovalin
