#pragma once

#include "foundation/Global.h"
#include "schedule/ScheduleData.h"

#include <QtCore/QPoint>
#include <QtCore/QTime>
#include <QtWidgets/QGraphicsObject>

class QGraphicsScene;

namespace Tovalin {

class ScheduleDayScene;

// One recording segment on a day's time line: a full-height bar in its type's
// colour. Its middle moves it and a thin zone at either edge resizes it, both
// in whole steps, never past the day's ends or over its neighbours.
class TOVALIN_EXPORT ScheduleTimeItem : public QGraphicsObject
{
    Q_OBJECT

public:
    // Steps below 1 pixel become 1. The item does not add itself to the scene.
    ScheduleTimeItem(int moveStep, int sizeStep, QGraphicsScene *scene);
    ~ScheduleTimeItem() override;

    // Places the segment at [x, x + w], start snapped down and end up to the size step.
    void SetRange(int x, int w);
    // Places the segment at [x, x + w] as given, without snapping.
    void PlaceExactly(int x, int w);
    void SetType(ScheduleData::ScheduleItemType type);
    ScheduleData::ScheduleItemType GetType() const { return m_type; }
    void SetEditable(bool editable);
    bool IsEditable() const { return m_editable; }
    int GetWidth() const { return m_width; }
    int GetMoveStep() const { return m_moveStep; }
    int GetSizeStep() const { return m_sizeStep; }

    void GetTimes(QTime &start, QTime &end) const;
    // Whole minutes; the day's width gives 23:59:59.
    QTime PixelToTime(int pixel) const;
    QRectF GetRect() const;
    // Also records which edge a press there would grab.
    Qt::CursorShape HitTest(const QPointF &point);
    QPointF ConstrainMoveDelta(const QPointF &delta) const;
    QPointF ConstrainResizeDelta(const QPointF &delta);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    static QColor TypeColor(int type);

signals:
    void SignalTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void SignalTimeItemModify();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void neighbours(const QGraphicsItem *&before, const QGraphicsItem *&after) const;
    // The free span [left, right] between the neighbours and the day's ends.
    void freeSpan(qreal &left, qreal &right) const;
    void setViewCursor(QWidget *viewport, const QCursor *cursor) const;
    void reportTimes(const QPoint &screenPos);

    QRectF m_dayRect;
    int m_width = 0;
    bool m_moving = false;
    QPointF m_movePressPoint;
    bool m_resizing = false;
    QPointF m_resizePressPoint;
    int m_grabbedEdge = 0;
    QPointF m_originPos;
    int m_originWidth = 0;
    ScheduleDayScene *m_scene = nullptr;
    QTime m_startTime;
    QTime m_endTime;
    bool m_editable = true;
    ScheduleData::ScheduleItemType m_type = ScheduleData::Continuous;
    int m_moveStep = 1;
    int m_sizeStep = 1;
};

// Orders a day's segments from left to right.
TOVALIN_EXPORT bool ScheduleTimeItemLessThan(const QGraphicsItem *a, const QGraphicsItem *b);

} // namespace Tovalin
