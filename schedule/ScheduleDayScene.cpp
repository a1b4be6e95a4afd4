/*
 * Keeps a day's segments as graphics items on a pixel scale and turns mouse drags into new ones. A
 * left press with nothing selected arms the drawing, the first move creates the segment, further
 * moves resize it within its gap, and the release ends it. Segments given as times come in through
 * AddTimeItem(); both ways share createItem(), which connects the signals. There is no separate
 * list of segments: TimeItems() asks the scene each time.
 */
#include "schedule/ScheduleDayScene.h"

#include "schedule/ScheduleTimeItem.h"

#include <QtCore/QDebug>
#include <QtCore/QtMath>
#include <QtWidgets/QGraphicsSceneMouseEvent>

#include <algorithm>

namespace Tovalin {

ScheduleDayScene::ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject *parent)
    : QGraphicsScene(x, y, width, height, parent)
    , m_dayRect(x, y, width, height)
{
    qRegisterMetaType<ScheduleData::ScheduleItemType>("ScheduleData::ScheduleItemType");
    const int pixels = int(width);
    // Whole seconds only: a width of 576 gives 150, a width of 1000 gives 86. Beyond 86400 pixels
    // the division yields 0, which is raised to 1 because the step setters divide by it.
    m_secondsPerPixel = pixels > 0 ? 86400 / pixels : 86400;
    if (m_secondsPerPixel <= 0)
        m_secondsPerPixel = 1;
    connect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

ScheduleDayScene::~ScheduleDayScene()
{
    // The base class deletes the segments, which changes the selection; the
    // owners around us may already be half gone by then.
    blockSignals(true);
}

int ScheduleDayScene::TimeToPixel(const QTime &time) const
{
    if (!time.isValid())
        return -1;
    // At a width of 576, 08:30 is minute 510 and gives 204; 23:59 gives 575.6 and rounds to 576,
    // the right edge.
    const double x = m_dayRect.width() * (60 * time.hour() + time.minute()) / 1440.0;
    return int(std::floor(x + 0.5));
}

QList<ScheduleTimeItem *> ScheduleDayScene::TimeItems() const
{
    // items() sorts by stacking order; creation order is the insertion order
    // of equal-z items, which items(Qt::AscendingOrder) gives.
    QList<ScheduleTimeItem *> result;
    for (QGraphicsItem *item : items(Qt::AscendingOrder)) {
        // Items that are not graphics objects give null here, and the cast below drops objects of
        // other classes.
        if (QGraphicsObject *object = item->toGraphicsObject()) {
            if (auto *segment = qobject_cast<ScheduleTimeItem *>(object))
                result.append(segment);
        }
    }
    return result;
}

ScheduleTimeItem *ScheduleDayScene::createItem(ScheduleData::ScheduleItemType type)
{
    // The steps are handed over here; the step setters do not pass later changes on to existing
    // segments.
    auto *item = new ScheduleTimeItem(m_moveStep, m_sizeStep, this);
    item->SetEditable(m_itemsEditable);
    item->SetType(type);
    addItem(item);
    // Connected after the set-up above, so nothing emitted during it can mark the day as modified.
    connect(item, &ScheduleTimeItem::SignalTimeItemChange, this, &ScheduleDayScene::SignalTimeItemChange);
    connect(item, &ScheduleTimeItem::SignalTimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
    return item;
}

ScheduleTimeItem *ScheduleDayScene::AddTimeItem(const QTime &start, const QTime &end,
                                                ScheduleData::ScheduleItemType type)
{
    if (!start.isValid() || !end.isValid()) {
        qWarning("ScheduleDayScene::AddTimeItem: invalid time");
        return nullptr;
    }
    const int x0 = TimeToPixel(start);
    const int w = TimeToPixel(end) - x0;
    // At a width of 576 a pixel is 2.5 minutes, so 08:00 to 08:01 maps to 192 and 192 and is
    // refused. An end before the start gives a negative width and is refused too.
    if (w < 1)
        return nullptr;
    // The item limit is not checked here; it holds back only drawing with the mouse.
    ScheduleTimeItem *item = createItem(type);
    item->SetRange(x0, w);
    return item;
}

QPointF ScheduleDayScene::ClampDrawPoint(const QPointF &point) const
{
    QPointF result = point;
    QList<QGraphicsItem *> ordered;
    for (ScheduleTimeItem *item : TimeItems())
        ordered.append(item);
    std::stable_sort(ordered.begin(), ordered.end(), ScheduleTimeItemLessThan);
    // With no segment being drawn the index is -1, and only the scene's edges limit the point.
    const int index = m_drawnItem ? ordered.indexOf(m_drawnItem) : -1;
    if (index >= 0) {
        // With a neighbour ending at 100 and the next starting at 200, a point at 80 moves to 100
        // and one at 230 to 200.
        if (index > 0) {
            const auto *before = static_cast<ScheduleTimeItem *>(ordered.at(index - 1));
            const qreal right = before->x() + before->GetWidth();
            if (right > point.x())
                result.setX(right);
        }
        if (index + 1 < ordered.size()) {
            const qreal left = ordered.at(index + 1)->x();
            if (point.x() > left)
                result.setX(left);
        }
    }
    const QRectF rect = sceneRect();
    if (result.x() > rect.right())
        result.setX(rect.right());
    else if (result.x() < rect.left())
        result.setX(rect.left());
    return result;
}

void ScheduleDayScene::SetModified(bool modified)
{
    // The signal goes out only on a real change, so mouseMoveEvent() can call this on each move.
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit SetSaveBtnEnable(modified);
}

void ScheduleDayScene::SetDaySelected(bool selected)
{
    if (m_daySelected == selected)
        return;
    m_daySelected = selected;
    update();
}

void ScheduleDayScene::SetItemsEditable(bool editable)
{
    // Kept as well as passed on, because createItem() applies it to segments made later.
    m_itemsEditable = editable;
    for (ScheduleTimeItem *item : TimeItems())
        item->SetEditable(editable);
}

void ScheduleDayScene::SetMaxItemNum(int count)
{
    // A count out of range is ignored, not cut: 9 leaves the old limit in place. With 0 no segment
    // can be drawn.
    if (count >= 0 && count <= 8)
        m_itemLimit = count;
}

void ScheduleDayScene::SetMoveStepSeconds(int seconds)
{
    // The division drops the remainder: at 150 seconds per pixel, 300 seconds give a step of 2 and
    // 100 seconds give 0.
    m_moveStep = seconds / m_secondsPerPixel;
}

void ScheduleDayScene::SetSizeStepSeconds(int seconds)
{
    m_sizeStep = seconds / m_secondsPerPixel;
}

void ScheduleDayScene::OnTimeItemSelectChange()
{
    emit SignalScenceSelect(!selectedItems().isEmpty());
}

void ScheduleDayScene::OnTypeChange(ScheduleData::ScheduleItemType type)
{
    // Used for the next segment drawn; one already begun keeps the type it was created with.
    m_currentType = type;
}

void ScheduleDayScene::OnTimeItemModify()
{
    SetModified(true);
}

void ScheduleDayScene::DeleteSelectItem()
{
    if (!m_daySelected)
        return;
    // The loop runs over a copy, since removing an item also changes the scene's selection.
    const QList<QGraphicsItem *> selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        // Deleting may happen in the middle of a drag; a pointer left behind would be used by the
        // next mouse move.
        if (item == m_drawnItem)
            m_drawnItem = nullptr;
        // removeItem() hands ownership to the caller, hence the delete.
        removeItem(item);
        delete item;
    }
    SetModified(true);
    emit SignalTimeItemDeleteSelect();
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    qDebug() << "ScheduleDayScene::mousePressEvent";
    // The base class settles the selection first, so a press that selects a segment does not start
    // a new one below.
    QGraphicsScene::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (selectedItems().isEmpty() && !m_drawing && TimeItems().size() < m_itemLimit) {
        // No segment is created yet, so a click without a move leaves nothing behind.
        m_drawing = true;
        m_pressPoint = event->scenePos();
        // Taken, so the press does not travel on to the widgets around the view.
        event->accept();
    }
}

void ScheduleDayScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (!m_drawing)
        return;
    const int pressX = int(m_pressPoint.x());
    if (!m_drawnItem) {
        m_drawnItem = createItem(m_currentType);
        m_drawnItem->SetRange(pressX, 1);
    }
    const QPointF p = ClampDrawPoint(event->scenePos());
    int d = int(p.x() - m_pressPoint.x());
    int x0 = pressX;
    // Dragging to the left: pressed at 200 and now at 150, d is -50, so the segment starts at 150
    // and is 50 wide.
    if (d < 0) {
        x0 += d;
        d = -d;
    }
    m_drawnItem->SetRange(x0, qMax(d, 1));
    // Must follow SetRange(), since it corrects the position that call produced.
    KeepDrawnItemApart();
    SetModified(true);
}

void ScheduleDayScene::KeepDrawnItemApart()
{
    const int pressX = int(m_pressPoint.x());
    int lowest = int(m_dayRect.left());
    int highest = int(m_dayRect.right());
    for (ScheduleTimeItem *item : TimeItems()) {
        if (item == m_drawnItem)
            continue;
        const int left = int(item->x());
        const int right = left + item->GetWidth();
        // The press point decides the side: pressed at 120 between segments 50 to 100 and 200 to
        // 260, the gap is 100 to 200. A drawn segment at 90 to 140 is then cut to 100 to 140.
        if (left <= pressX)
            lowest = qMax(lowest, right);
        else
            highest = qMin(highest, left);
    }
    const int start = qMax(int(m_drawnItem->x()), lowest);
    const int end = qMin(int(m_drawnItem->x()) + m_drawnItem->GetWidth(), highest);
    if (start != int(m_drawnItem->x()) || end != int(m_drawnItem->x()) + m_drawnItem->GetWidth()) {
        if (end > start)
            m_drawnItem->PlaceExactly(start, end - start);
    }
}

void ScheduleDayScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_drawing = false;
    // Only the pointer is dropped; the scene still owns the finished segment.
    m_drawnItem = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
}

} // namespace Tovalin
