#pragma once

#include "foundation/Global.h"
#include "schedule/ScheduleData.h"

#include <QtCore/QPoint>
#include <QtCore/QTime>
#include <QtWidgets/QGraphicsScene>

namespace Tovalin {

class ScheduleTimeItem;

// One day's time line: maps times of day to pixels, holds the day's segments,
// lets the user draw a new one by dragging over empty space and deletes the
// selected ones on request.
class TOVALIN_EXPORT ScheduleDayScene : public QGraphicsScene
{
    Q_OBJECT

public:
    ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject *parent = nullptr);
    ~ScheduleDayScene() override;

    // Minutes only, rounded half up; -1 for an invalid time.
    int TimeToPixel(const QTime &time) const;
    // Null when the segment would be narrower than a pixel or a time is invalid.
    ScheduleTimeItem *AddTimeItem(const QTime &start, const QTime &end, ScheduleData::ScheduleItemType type);
    QPointF ClampDrawPoint(const QPointF &point) const;

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified);
    bool IsDaySelected() const { return m_daySelected; }
    void SetDaySelected(bool selected);
    void SetItemsEditable(bool editable);
    bool ItemsEditable() const { return m_itemsEditable; }
    // Keeps only 0 to 8.
    void SetMaxItemNum(int count);
    int MaxItemNum() const { return m_itemLimit; }
    void SetMoveStepSeconds(int seconds);
    void SetSizeStepSeconds(int seconds);
    int MoveStep() const { return m_moveStep; }
    int SizeStep() const { return m_sizeStep; }
    int SecondsPerPixel() const { return m_secondsPerPixel; }
    ScheduleData::ScheduleItemType CurrentType() const { return m_currentType; }

    // The day's segments in creation order.
    QList<ScheduleTimeItem *> TimeItems() const;

signals:
    void SignalTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void SignalTimeItemDeleteSelect();
    void SetSaveBtnEnable(bool bEnabled);
    void SignalScenceSelect(bool bSelected);

public slots:
    void OnTimeItemSelectChange();
    void OnTypeChange(ScheduleData::ScheduleItemType type);
    void OnTimeItemModify();
    void DeleteSelectItem();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    ScheduleTimeItem *createItem(ScheduleData::ScheduleItemType type);
    // Snapping with steps that do not divide the day can reach over a
    // neighbour; the drawn segment is cut back to the gap it was drawn in.
    void KeepDrawnItemApart();

    bool m_drawing = false;
    bool m_itemsEditable = true;
    QRectF m_dayRect;
    ScheduleTimeItem *m_drawnItem = nullptr;
    QPointF m_pressPoint;
    ScheduleData::ScheduleItemType m_currentType = ScheduleData::Continuous;
    bool m_daySelected = false;
    bool m_modified = false;
    int m_itemLimit = 8;
    int m_secondsPerPixel = 150;
    int m_moveStep = 0;
    int m_sizeStep = 0;
};

} // namespace Tovalin
