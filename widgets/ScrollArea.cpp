/*
 * Turns one-finger touches on the viewport into scrolling. The begin of a touch records both
 * scroll values and starts a clock, updates set the bars to those values minus the finger's
 * travel, and the end derives an average speed from travel and time, from which InertiaSliding
 * works out the glide. Scrolling acts on the area's own bars; the overlay bars belong to the
 * CScrollBarDelegate, which is kept in step with them.
 */
#include "widgets/ScrollArea.h"

#include "widgets/ScrollBarDelegate.h"

#include <QtCore/QEvent>
#include <QtGui/QTouchEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tovalin {

namespace {

// Pixels a glide covers when it starts at speed pixels/ms and slows down by
// deceleration pixels/ms² (both positive), and how long it lasts.
struct Glide
{
    int distance;
    int duration;
};

Glide glideFor(double speed, double deceleration)
{
    // Bounded so that a tiny deceleration cannot overflow the scroll values.
    const double limit = std::numeric_limits<int>::max() / 4;
    const double duration = std::min(std::trunc(speed / deceleration), limit);
    const double distance = duration * -deceleration * duration * 0.5 + duration * speed;
    return {int(std::min(std::max(std::trunc(distance), 0.0), limit)), int(duration)};
}

void moveBy(QScrollBar *bar, qint64 delta)
{
    // The sum is made in 64 bits, since value plus glide may exceed an int; the clamp ends a long
    // glide at the edge of the range.
    const qint64 target = qBound<qint64>(bar->minimum(), bar->value() + delta, bar->maximum());
    bar->setValue(int(target));
}

} // namespace

CScrollArea::CScrollArea(QWidget *parent)
    : QScrollArea(parent)
    , m_delegate(new CScrollBarDelegate(this))
{
    // Without this attribute the viewport is sent no touch events and viewportEvent has nothing to
    // follow.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    // Only one finger scrolls: the two-finger pan of the base class is off.
    viewport()->ungrabGesture(Qt::PanGesture);
}

CScrollArea::~CScrollArea() = default;

void CScrollArea::setAcceleration(double acceleration)
{
    m_acceleration = acceleration;
}

double CScrollArea::acceleration() const
{
    return m_acceleration;
}

void CScrollArea::setScrollBarAlwaysShow(bool alwaysShow)
{
    m_delegate->setScrollBarAlwaysShow(alwaysShow);
}

void CScrollArea::hideScrollBar()
{
    m_delegate->hideScrollBar(Qt::Vertical);
    m_delegate->hideScrollBar(Qt::Horizontal);
}

void CScrollArea::setVerMarginRigth(int margin)
{
    m_delegate->setRigthMargin(Qt::Vertical, margin);
}

CScrollBarDelegate *CScrollArea::scrollBarDelegate() const
{
    return m_delegate;
}

bool CScrollArea::event(QEvent *e)
{
    emit SignalEvent(e);
    return QScrollArea::event(e);
}

bool CScrollArea::viewportEvent(QEvent *e)
{
    switch (e->type()) {
    case QEvent::TouchBegin:
        m_dragClock.start();
        m_startVerValue = verticalScrollBar()->value();
        m_startHorValue = horizontalScrollBar()->value();
        emit SignalStart(m_startVerValue);
        followTouch(e);
        // Qt sends the updates and the end of a touch only to a widget that accepted its begin.
        e->accept();
        return true;
    case QEvent::TouchUpdate:
        followTouch(e);
        e->accept();
        return true;
    case QEvent::TouchEnd: {
        const auto *touch = static_cast<const QTouchEvent *>(e);
        if (touch->touchPoints().size() == 1) {
            const QTouchEvent::TouchPoint &point = touch->touchPoints().first();
            const QPointF moved = point.pos() - point.startPos();
            // The bars are first brought to the finger's last position, because the glide is added
            // to their current value.
            followTouch(e);
            const qint64 elapsed = m_dragClock.isValid() ? m_dragClock.elapsed() : 0;
            InertiaSliding(int(moved.x()), int(moved.y()), int(qMin<qint64>(elapsed, std::numeric_limits<int>::max())));
        }
        e->accept();
        return true;
    }
    default:
        return QAbstractScrollArea::viewportEvent(e);
    }
}

void CScrollArea::followTouch(const QEvent *e)
{
    const auto *touch = static_cast<const QTouchEvent *>(e);
    if (touch->touchPoints().size() != 1)
        return;
    const QTouchEvent::TouchPoint &point = touch->touchPoints().first();
    const QPointF moved = point.pos() - point.startPos();
    // Counting from the start value keeps rounding from piling up over many updates. A finger
    // moved up 40 pixels from value 100 gives 100 − (−40) = 140.
    verticalScrollBar()->setValue(m_startVerValue - int(moved.y()));
    horizontalScrollBar()->setValue(m_startHorValue - int(moved.x()));
}

void CScrollArea::InertiaSliding(int dx, int dy, int ms)
{
    // No elapsed time or no deceleration gives no finite glide.
    const double deceleration = std::abs(m_acceleration);
    if (ms <= 0 || deceleration == 0.0 || !std::isfinite(deceleration))
        return;

    const double vy = double(dy) / ms;
    const double vx = double(dx) / ms;
    // Drags of 1 pixel/ms or slower stop where the finger left them. A drag of −300 pixels in 150
    // ms has speed 2, so at deceleration 0.004 the value grows by 500.
    if (std::abs(vy) > 1.0) {
        const Glide glide = glideFor(std::abs(vy), deceleration);
        // Emitted before the bar moves, so a directly connected slot can still read the value the
        // glide starts from.
        emit SignalDistance(glide.distance, int(std::abs(vy) * 10), glide.duration);
        moveBy(verticalScrollBar(), dy <= 0 ? glide.distance : -qint64(glide.distance));
    }
    if (std::abs(vx) > 1.0) {
        const Glide glide = glideFor(std::abs(vx), deceleration);
        moveBy(horizontalScrollBar(), dx > 0 ? -qint64(glide.distance) : glide.distance);
    }
}

} // namespace Tovalin
