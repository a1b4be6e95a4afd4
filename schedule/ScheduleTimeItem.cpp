/*
 * Implements one coloured segment on a day's time line, which the mouse can move or resize. Its
 * position and width in pixels are the real state, and times are computed from them on demand. A
 * hit test on hover and press picks the action and the grabbed edge; the press stores the origin,
 * and each move works out the new place from that origin, rounds it to steps and fits it between
 * the neighbouring segments. Real changes are reported by signals, and the release clears the drag
 * state.
 */
#include "schedule/ScheduleTimeItem.h"

#include "schedule/ScheduleDayScene.h"

#include <QtCore/QDebug>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsSceneHoverEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace Tovalin {

namespace {

// Plain division cuts towards zero, so negative values need one step less: with step 5, 13 gives
// 10 and -3 gives -5.
int floorToStep(int value, int step)
{
    int q = value / step;
    if (value % step != 0 && value < 0)
        --q;
    return q * step;
}

// The counterpart upwards: with step 5, 13 gives 15 and -3 gives 0.
int ceilToStep(int value, int step)
{
    int q = value / step;
    if (value % step != 0 && value > 0)
        ++q;
    return q * step;
}

// The smallest mouse movement counts as a whole step.
int stepsAwayFromZero(int distance, int step)
{
    // With step 6, a distance of 1 gives one step and -7 gives two steps to the left.
    int q = distance / step;
    if (distance % step != 0)
        q += distance > 0 ? 1 : -1;
    return q;
}

qreal itemLeft(const QGraphicsItem *item)
{
    return item->x();
}

qreal itemRight(const QGraphicsItem *item)
{
    if (const QGraphicsObject *object = item->toGraphicsObject()) {
        // A segment's bounding rectangle is one pixel wider than the segment, so using it here
        // would leave a gap between neighbours.
        if (const auto *segment = qobject_cast<const ScheduleTimeItem *>(object))
            return segment->x() + segment->GetWidth();
    }
    return item->sceneBoundingRect().right();
}

} // namespace

bool ScheduleTimeItemLessThan(const QGraphicsItem *a, const QGraphicsItem *b)
{
    return a->x() < b->x();
}

// Copies the scene's rectangle but does not add the item to the scene. Steps below 1 are raised to
// 1 because they are used as divisors.
ScheduleTimeItem::ScheduleTimeItem(int moveStep, int sizeStep, QGraphicsScene *scene)
    : QGraphicsObject(nullptr)
    , m_dayRect(scene ? scene->sceneRect() : QRectF())
    , m_scene(qobject_cast<ScheduleDayScene *>(scene))
    , m_moveStep(qMax(1, moveStep))
    , m_sizeStep(qMax(1, sizeStep))
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

ScheduleTimeItem::~ScheduleTimeItem() = default;

// Widens the range outwards to whole steps and then cuts it to the day. With step 6, x 13 and
// width 10 become 12 to 24.
void ScheduleTimeItem::SetRange(int x, int w)
{
    int start = floorToStep(x, m_sizeStep);
    int end = ceilToStep(x + w, m_sizeStep);
    // Steps that do not divide the day could snap past its ends.
    const int left = int(m_dayRect.left());
    const int right = int(m_dayRect.right());
    start = qMax(start, left);
    end = qMin(end, right);
    // Keeps at least one pixel, even at the far end: in a day ending at 576, an empty range there
    // becomes 575 to 576.
    if (end <= start) {
        end = qMin(start + 1, right);
        start = end - 1;
    }
    prepareGeometryChange();
    m_width = end - start;
    // setPos does nothing when the position is unchanged, so going one pixel aside first makes a
    // move happen even if just the width differs.
    setPos(start - 1, m_dayRect.top());
    setPos(start, m_dayRect.top());
    update();
}

// Neither snaps to steps nor cuts to the day, unlike SetRange; the caller answers for the range.
void ScheduleTimeItem::PlaceExactly(int x, int w)
{
    prepareGeometryChange();
    m_width = qMax(1, w);
    setPos(x, m_dayRect.top());
}

void ScheduleTimeItem::SetType(ScheduleData::ScheduleItemType type)
{
    m_type = type;
    update();
}

void ScheduleTimeItem::SetEditable(bool editable)
{
    m_editable = editable;
}

void ScheduleTimeItem::GetTimes(QTime &start, QTime &end) const
{
    const int x = int(pos().x());
    start = PixelToTime(x);
    end = PixelToTime(x + m_width);
}

// Maps pixels to time across the day's width and cuts to whole minutes. At 576 pixels a pixel is
// 150 seconds, so pixel 1 gives 00:02 and pixel 24 gives 01:00. Pixels count from 0, so the day's
// rectangle is expected to start there.
QTime ScheduleTimeItem::PixelToTime(int pixel) const
{
    const int width = int(m_dayRect.width());
    if (width <= 0)
        return QTime(0, 0);
    const qint64 seconds = qint64(qBound(0, pixel, width)) * 86400 / width;
    // QTime cannot hold 24:00, so the end of the day becomes the last second.
    if (seconds >= 86400)
        return QTime(23, 59, 59);
    return QTime(0, 0).addSecs(int(seconds / 60 * 60));
}

QRectF ScheduleTimeItem::GetRect() const
{
    return QRectF(0, 0, m_width, m_dayRect.height());
}

QRectF ScheduleTimeItem::boundingRect() const
{
    return QRectF(0, 0, m_width + 1, m_dayRect.height());
}

QColor ScheduleTimeItem::TypeColor(int type)
{
    switch (type) {
    case ScheduleData::Continuous:
        return QColor(93, 128, 248);
    case ScheduleData::Command:
        return QColor(142, 212, 99);
    case ScheduleData::IntellRecord:
        return QColor(QStringLiteral("#a0aade"));
    default:
        return QColor(197, 113, 45);
    }
}

void ScheduleTimeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QRectF rect = GetRect();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(TypeColor(m_type)));
    painter->drawRect(rect);
    if (m_scene && m_scene->IsDaySelected() && (option->state & QStyle::State_Selected)) {
        QPen pen(Qt::black, 1, Qt::DashLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // One pixel smaller than the fill, so the outline stays inside the segment.
        painter->drawRect(QRectF(0, 0, m_width - 1, m_dayRect.height() - 1));
    }
}

// Besides choosing the cursor it records the grabbed edge in m_grabbedEdge: -1 left, 1 right, 0
// undecided. Resizing depends on that value, so a press must run this first. A segment that is not
// editable gives the arrow, for which the press starts no drag.
Qt::CursorShape ScheduleTimeItem::HitTest(const QPointF &point)
{
    if (!m_editable)
        return Qt::ArrowCursor;
    int leftZone = 2;
    int rightZone = 2;
    // On a one-pixel segment both edges share the same spot. At an end of the day the edge that
    // cannot grow outwards is switched off, which leaves a clear choice.
    if (m_width == 1) {
        const int x = int(pos().x());
        leftZone = 1;
        rightZone = 1;
        if (x == int(m_dayRect.right()) - 1)
            rightZone = 0;
        else if (x == int(m_dayRect.left()))
            leftZone = 0;
    }
    const qreal height = m_dayRect.height();
    const bool inHeight = point.y() >= 0 && point.y() <= height;
    const bool inLeft = inHeight && leftZone > 0 && point.x() >= 0 && point.x() <= leftZone;
    const bool inRight = inHeight && rightZone > 0 && point.x() >= m_width - rightZone && point.x() <= m_width;
    // Also reached on narrow segments: at width 4 both zones include x 2.
    if (inLeft && inRight) {
        m_grabbedEdge = 0;
        return Qt::SizeHorCursor;
    }
    if (inLeft) {
        m_grabbedEdge = -1;
        return Qt::SizeHorCursor;
    }
    if (inRight) {
        m_grabbedEdge = 1;
        return Qt::SizeHorCursor;
    }
    return Qt::OpenHandCursor;
}

// Sorts the scene's segments by left edge and takes those next to this one. Either result is null
// at the ends of the row, and both are null when the item is in no scene.
void ScheduleTimeItem::neighbours(const QGraphicsItem *&before, const QGraphicsItem *&after) const
{
    before = nullptr;
    after = nullptr;
    QGraphicsScene *owner = scene();
    if (!owner)
        return;
    QList<QGraphicsItem *> ordered;
    for (QGraphicsItem *item : owner->items()) {
        if (item->toGraphicsObject() && qobject_cast<ScheduleTimeItem *>(item->toGraphicsObject()))
            ordered.append(item);
    }
    std::stable_sort(ordered.begin(), ordered.end(), ScheduleTimeItemLessThan);
    const int index = ordered.indexOf(const_cast<ScheduleTimeItem *>(this));
    if (index < 0)
        return;
    if (index > 0)
        before = ordered.at(index - 1);
    if (index + 1 < ordered.size())
        after = ordered.at(index + 1);
}

// Gives the room this segment may occupy: with neighbours ending at 100 and starting at 300, the
// span is 100 to 300. Without a neighbour the day's end applies.
void ScheduleTimeItem::freeSpan(qreal &left, qreal &right) const
{
    const QGraphicsItem *before = nullptr;
    const QGraphicsItem *after = nullptr;
    neighbours(before, after);
    left = m_dayRect.left();
    right = m_dayRect.right();
    if (before)
        left = qMax(left, itemRight(before));
    if (after)
        right = qMin(right, itemLeft(after));
}

// Limits a move measured from the press position. With the segment at 50 and a neighbour ending at
// 40, a drag of -30 becomes -10.
QPointF ScheduleTimeItem::ConstrainMoveDelta(const QPointF &delta) const
{
    const qreal ox = m_originPos.x();
    const qreal ow = m_originWidth;
    const qreal left = m_dayRect.left();
    const qreal right = m_dayRect.right();
    int dx = int(delta.x());
    if (left > delta.x() + ox)
        dx = int(left - ox);
    if (ow + ox + delta.x() > right)
        dx = int(right - ox - ow);
    const QGraphicsItem *before = nullptr;
    const QGraphicsItem *after = nullptr;
    neighbours(before, after);
    if (dx < 0 && before && itemRight(before) > dx + ox)
        dx = int(itemRight(before) - ox);
    else if (dx > 0 && after && ow + ox + dx > itemLeft(after))
        dx = int(itemLeft(after) - ox - ow);
    return QPointF(dx, 0);
}

QPointF ScheduleTimeItem::ConstrainResizeDelta(const QPointF &delta)
{
    const qreal ox = m_originPos.x();
    const qreal ow = m_originWidth;
    const qreal left = m_dayRect.left();
    const qreal right = m_dayRect.right();
    const int step = m_sizeStep;
    int r = 0;
    int d = int(delta.x());
    if (m_grabbedEdge == -1) {
        if (left > delta.x() + ox)
            d = int(left - ox);
        // Leaves at least one step of width: at width 20 and step 6, dragging the left edge by 18
        // is cut to 14.
        r = ow - d > step ? d : int(ow - step);
    } else if (m_grabbedEdge == 1) {
        if (ow + ox + delta.x() > right)
            d = int(right - ox - ow);
        r = ow + d > step ? d : int(step - ow);
    } else {
        // The first movement decides the undecided edge: left takes the left edge, right or no
        // movement the right one. The choice holds until HitTest runs again.
        m_grabbedEdge = d >= 0 ? 1 : -1;
    }
    const QGraphicsItem *before = nullptr;
    const QGraphicsItem *after = nullptr;
    neighbours(before, after);
    if (d < 0 && m_grabbedEdge == -1 && before && itemRight(before) > d + ox)
        r = int(itemRight(before) - ox);
    else if (d > 0 && m_grabbedEdge == 1 && after && ow + ox + d > itemLeft(after))
        r = int(itemLeft(after) - ox - ow);
    return QPointF(r, 0);
}

void ScheduleTimeItem::setViewCursor(QWidget *viewport, const QCursor *cursor) const
{
    // The event's widget is the viewport of the view the mouse is over.
    QWidget *view = viewport ? viewport->parentWidget() : nullptr;
    if (!qobject_cast<QGraphicsView *>(view))
        return;
    if (cursor)
        view->setCursor(*cursor);
    else
        view->unsetCursor();
}

void ScheduleTimeItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    const QCursor cursor(HitTest(event->pos()));
    setViewCursor(event->widget(), &cursor);
    QGraphicsObject::hoverEnterEvent(event);
}

void ScheduleTimeItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    const QCursor cursor(HitTest(event->pos()));
    setViewCursor(event->widget(), &cursor);
    QGraphicsObject::hoverMoveEvent(event);
}

void ScheduleTimeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    setViewCursor(event->widget(), nullptr);
    QGraphicsObject::hoverLeaveEvent(event);
}

void ScheduleTimeItem::reportTimes(const QPoint &screenPos)
{
    GetTimes(m_startTime, m_endTime);
    emit SignalTimeItemChange(m_startTime, m_endTime, screenPos);
}

void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    qDebug() << "ScheduleTimeItem::mousePressEvent";
    const Qt::CursorShape shape = HitTest(event->pos());
    if (shape == Qt::OpenHandCursor) {
        m_moving = true;
        const QCursor closed(Qt::ClosedHandCursor);
        setViewCursor(event->widget(), &closed);
        m_movePressPoint = event->scenePos();
        m_originPos = pos();
        m_originWidth = m_width;
    } else if (shape == Qt::SizeHorCursor) {
        m_resizing = true;
        m_resizePressPoint = event->scenePos();
        m_originPos = pos();
        m_originWidth = m_width;
    }
    reportTimes(event->screenPos());
    // The base class handles selection, so it must still see the press.
    QGraphicsObject::mousePressEvent(event);
}

// Does not call the base class, whose default handling of movable items would drag the segment
// freely, vertically as well.
void ScheduleTimeItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_editable)
        return;
    const int oldX = int(x());
    const int oldWidth = m_width;
    qreal spanLeft = 0;
    qreal spanRight = 0;
    if (m_moving) {
        const int d = int(ConstrainMoveDelta(event->scenePos() - m_movePressPoint).x());
        // Counted from the origin and not from the last position, so rounding does not add up over
        // many events.
        int newX = int(m_originPos.x()) + stepsAwayFromZero(d, m_moveStep) * m_moveStep;
        // Whole steps may not fit the room left; the segment then stops at
        // the neighbour or the day's end.
        freeSpan(spanLeft, spanRight);
        const int lowest = int(std::ceil(spanLeft));
        const int highest = int(std::floor(spanRight)) - m_width;
        // If the gap is narrower than the segment no position fits, and it stays where it is.
        if (lowest <= highest)
            newX = qBound(lowest, newX, highest);
        else
            newX = oldX;
        setPos(newX, y());
    } else if (m_resizing) {
        // Must precede the change of m_width, because the bounding rectangle depends on it and the
        // scene would otherwise keep outdated bounds.
        prepareGeometryChange();
        const int r = int(ConstrainResizeDelta(event->scenePos() - m_resizePressPoint).x());
        const int q = stepsAwayFromZero(r, m_sizeStep);
        const int ox = int(m_originPos.x());
        freeSpan(spanLeft, spanRight);
        if (m_grabbedEdge == -1) {
            // The right edge stays put, so width and position have to change together.
            const int rightEdge = ox + m_originWidth;
            const int lowest = qMax(int(std::ceil(spanLeft)), 0 + int(m_dayRect.left()));
            // Rounding to steps can undo the earlier limit: 14 rounds up to 18 at step 6, leaving
            // width 2 of 20. This minimum brings it back to 6, or to less where there is less
            // room.
            const int narrowest = qMax(1, qMin(m_sizeStep, rightEdge - lowest));
            int newX = ox + q * m_sizeStep;
            if (lowest <= rightEdge - narrowest)
                newX = qBound(lowest, newX, rightEdge - narrowest);
            else
                newX = oldX;
            m_width = rightEdge - newX;
            setPos(newX, y());
        } else if (m_grabbedEdge == 1) {
            const int highest = int(std::floor(spanRight));
            const int narrowest = qMax(1, qMin(m_sizeStep, highest - ox));
            int rightEdge = ox + m_originWidth + q * m_sizeStep;
            if (ox + narrowest <= highest)
                rightEdge = qBound(ox + narrowest, rightEdge, highest);
            else
                rightEdge = ox + oldWidth;
            m_width = rightEdge - ox;
            const qreal cx = x();
            // Only the width changed, so the position is shifted and restored to make a move
            // happen, as in SetRange.
            setPos(cx + 1, y());
            setPos(cx, y());
        }
    }
    // Mouse movements that leave the pixels unchanged send no signals.
    if (int(x()) != oldX || m_width != oldWidth) {
        reportTimes(event->screenPos());
        emit SignalTimeItemModify();
    }
}

// Clears whichever drag was active; m_grabbedEdge keeps its value, since the next hit on an edge
// sets it anew.
void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_moving) {
        const QCursor open(Qt::OpenHandCursor);
        setViewCursor(event->widget(), &open);
        m_moving = false;
        m_movePressPoint = QPointF();
        m_originPos = QPointF();
        m_originWidth = 0;
    }
    if (m_resizing) {
        m_resizing = false;
        m_resizePressPoint = QPointF();
        m_originPos = QPointF();
        m_originWidth = 0;
    }
    QGraphicsObject::mouseReleaseEvent(event);
}

} // namespace Tovalin
