/*
 * Works out where windows and pop-ups go on a desktop of one or more screens, finds windows up the
 * parent chain and builds rounded window masks. Points are tested and clamped against the
 * available area, which leaves out the task bar, while rectangles are fitted to the whole screen.
 * The masks join straight bands with corner circles from shared helpers. QRect edges are
 * inclusive, so a screen 1920 wide starting at 0 has right() equal to 1919.
 */
#include "foundation/ScreenUtils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

#include <limits>

namespace Tovalin {

namespace {

// The screen a point belongs to: the one holding it, else the nearest one
// (a point beside the desktop clamps onto the screen it is beside).
QScreen *screenForPoint(const QPoint &point)
{
    QScreen *nearest = nullptr;
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        const QRect geometry = screen->geometry();
        if (geometry.contains(point))
            return screen;
        // The offset is 0 on an axis where the point lies within the screen's span. For a screen
        // spanning 0 to 1919 by 0 to 1079, the point (1930, 500) gives dx 11, dy 0 and distance
        // 121.
        const qint64 dx = point.x() - qBound(geometry.left(), point.x(), geometry.right());
        const qint64 dy = point.y() - qBound(geometry.top(), point.y(), geometry.bottom());
        const qint64 distance = dx * dx + dy * dy;
        // Strictly less, so of two equally near screens the first listed wins.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = screen;
        }
    }
    // Still null when there are no screens; callers have to check for that.
    return nearest;
}

// Whole geometry (task bar included) of the screen the widget is on; without a
// widget, of the screen the point belongs to.
QRect screenGeometryOf(const QWidget *widget, const QPoint &point)
{
    if (widget)
        return QApplication::desktop()->screenGeometry(widget);
    QScreen *screen = screenForPoint(point);
    return screen ? screen->geometry() : QRect();
}

// Bounding square of a corner circle; with radius 0 it is empty and the circle adds nothing to a
// mask.
QRect cornerSquare(const QRect &rect, int radius)
{
    return QRect(rect.topLeft(), QSize(2 * radius, 2 * radius));
}

QRegion topLeftCorner(const QRect &rect, int radius)
{
    return QRegion(cornerSquare(rect, radius), QRegion::Ellipse);
}

QRegion topRightCorner(const QRect &rect, int radius)
{
    QRect square = cornerSquare(rect, radius);
    square.moveTopRight(rect.topRight());
    return QRegion(square, QRegion::Ellipse);
}

QRegion bottomLeftCorner(const QRect &rect, int radius)
{
    QRect square = cornerSquare(rect, radius);
    square.moveBottomLeft(rect.bottomLeft());
    return QRegion(square, QRegion::Ellipse);
}

QRegion bottomRightCorner(const QRect &rect, int radius)
{
    QRect square = cornerSquare(rect, radius);
    square.moveBottomRight(rect.bottomRight());
    return QRegion(square, QRegion::Ellipse);
}

} // namespace

QPoint GetAvailablePoint(const QPoint &point)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Rules out a null result from screenForPoint below, which is dereferenced unchecked.
    if (screens.isEmpty())
        return point;
    for (QScreen *screen : screens) {
        if (screen->availableGeometry().contains(point))
            return point;
    }
    // The screen is chosen by whole geometry, so a point on a task bar stays on its own screen.
    // With available rows 0 to 1039, y = 1060 becomes 1039.
    const QRect available = screenForPoint(point)->availableGeometry();
    return QPoint(qMin(qMax(point.x(), available.left()), available.right()),
                  qMin(qMax(point.y(), available.top()), available.bottom()));
}

// A point on the task bar also gives a null rectangle, as only available areas are tested.
QRect GetCurrentScreen(const QPoint &point)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        const QRect available = screen->availableGeometry();
        if (available.contains(point))
            return available;
    }
    return QRect();
}

QRect GetAvailableGeometry(const QRect &rect, const QWidget *widget)
{
    QRect result(GetAvailablePoint(rect.topLeft()), rect.size());
    const QRect screen = screenGeometryOf(widget, result.topLeft());
    if (screen.isNull())
        return result;
    // With right() at 1919, a 200 wide rectangle at x = 1800 would reach 2000 and is moved to
    // 1719.
    if (result.x() + result.width() > screen.right())
        result.moveLeft(screen.right() - result.width());
    if (result.y() + result.height() > screen.bottom())
        result.moveTop(screen.bottom() - result.height());
    return result;
}

QRect GetBorderAvailableGeometry(const QRect &anchor, const QWidget *popup)
{
    if (!popup) {
        qWarning() << "GetBorderAvailableGeometry: popup == NULL";
        return QRect();
    }
    // Applies pending layout changes first, so that the size read below is current.
    if (QLayout *layout = popup->layout())
        layout->activate();
    const int w = popup->rect().width();
    const int h = popup->rect().height();
    QRect result(anchor.bottomLeft(), QSize(w, h));

    // The centre decides when the anchor straddles two screens.
    QScreen *screen = screenForPoint(anchor.center());
    if (!screen)
        return result;
    const QRect s = screen->geometry();
    // On rows 0 to 1079, an anchor from 1000 to 1029 with h = 200 would reach 1229, so the pop-up
    // goes above, at 800. If it fits neither way, it stays at the anchor's bottom.
    if (anchor.bottom() + h > s.bottom()) {
        if (anchor.top() - h >= s.top())
            result.moveTop(anchor.top() - h);
    } else {
        result.moveTop(anchor.bottom());
    }
    const int x = qMax(anchor.left(), s.left());
    result.moveLeft(x + w > s.right() ? s.right() - w : x);
    return result;
}

void MoveToScreenCenter(QWidget *widget)
{
    if (!widget) {
        qWarning() << "MoveToScreenCenter: widget == NULL";
        return;
    }
    const QRect s = screenGeometryOf(widget, widget->geometry().center());
    // The screen's origin is added because a second screen need not start at 0: at left 1920,
    // width 1920, a widget 800 wide goes to 2480.
    widget->move(s.left() + (s.width() - widget->width()) / 2,
                 s.top() + (s.height() - widget->height()) / 2);
}

QWidget *GetIndependentWindow(QWidget *widget, const char *className)
{
    for (QWidget *candidate = widget; candidate; candidate = candidate->parentWidget()) {
        if (candidate->isWindow() && (!className || !candidate->inherits(className)))
            return candidate;
    }
    return nullptr;
}

QWidget *GetParentWindow(QObject *object)
{
    for (QObject *candidate = object; candidate; candidate = candidate->parent()) {
        if (!candidate->isWidgetType())
            continue;
        QWidget *widget = static_cast<QWidget *>(candidate);
        // Tool, tooltip and splash screen types contain all the bits of Qt::Popup, so comparing
        // the masked value catches them too. A plain child widget passes, so the result need not
        // be a window.
        if ((widget->windowFlags() & Qt::Popup) != Qt::Popup)
            return widget;
    }
    return nullptr;
}

QRegion RoundedRect(const QRect &rect, int radius)
{
    const int r = qMax(0, radius);
    // Two crossing bands leave out just the corner squares, which the circles fill. For 100 by 40
    // and r = 8 the bands are 84 by 40 and 100 by 24, the circles 16 across.
    return QRegion(rect.adjusted(r, 0, -r, 0)) + QRegion(rect.adjusted(0, r, 0, -r))
           + topLeftCorner(rect, r) + topRightCorner(rect, r) + bottomLeftCorner(rect, r)
           + bottomRightCorner(rect, r);
}

QRegion RoundedTopRect(const QRect &rect, int radius)
{
    const int r = qMax(0, radius);
    // The first band runs down to the bottom edge, which keeps the lower corners square.
    return QRegion(rect.adjusted(0, r, 0, 0)) + QRegion(rect.adjusted(r, 0, -r, 0))
           + topLeftCorner(rect, r) + topRightCorner(rect, r);
}

QRegion RoundedLeftRect(const QRect &rect, int radius)
{
    const int r = qMax(0, radius);
    // The first band reaches the right edge at full height, so the corners there stay square.
    return QRegion(rect.adjusted(r, 0, 0, 0)) + QRegion(rect.adjusted(0, r, 0, -r))
           + topLeftCorner(rect, r) + bottomLeftCorner(rect, r);
}

QRegion RoundedRightRect(const QRect &rect, int radius)
{
    const int r = qMax(0, radius);
    return QRegion(rect.adjusted(0, 0, -r, 0)) + QRegion(rect.adjusted(0, r, 0, -r))
           + topRightCorner(rect, r) + bottomRightCorner(rect, r);
}

void qSleep(int ms)
{
    // A negative value cast to unsigned long would become an enormous sleep.
    if (ms < 0) {
        qWarning() << "qSleep: negative duration" << ms << "ignored";
        return;
    }
    QThread::msleep(static_cast<unsigned long>(ms));
}

void qWait(int ms)
{
    const int limit = qMax(0, ms);
    QElapsedTimer timer;
    timer.start();
    // The body runs before the test, so even 0 or a negative ms handles events once and sleeps 10
    // ms.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, limit);
        // Keeps the loop from spinning at full load when no events are pending.
        QThread::msleep(10);
    } while (timer.elapsed() < limit);
}

void CheckGUIThread(QObject *)
{
}

bool RectLessByLeft(const QRect &left, const QRect &right)
{
    // Strict comparison, as sorting requires; equal left edges count as equivalent.
    return left.x() < right.x();
}

bool RectLessByTop(const QRect &left, const QRect &right)
{
    return left.y() < right.y();
}

} // namespace Tovalin
