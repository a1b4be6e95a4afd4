#pragma once

#include "foundation/Global.h"
#include "timeslider/ChartSeries.h"
#include "timeslider/TimeSliderData.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QVector>
#include <QtGui/QImage>

namespace Tovalin {

// The recorded segments of one row, kept per record type and filled as
// rectangles. Pixel geometry is cached and only shifted while the window
// pans at an unchanged scale.
class TOVALIN_EXPORT CTimeRectSeries : public CChartSeries
{
public:
    using TimeRectTable = QHash<int, QVector<TimeRectItem>>;

    CTimeRectSeries();
    ~CTimeRectSeries() override;

    void Clear() override;
    void Recalculate() override;
    void Draw(QPainter *painter, const CChartStyleOption *style) override;
    int GetType() const override;

    void AddTimeRect(const QPoint &begin, const QPoint &end, const QBrush &brush, const QBrush &secondBrush,
                     int type);
    void SetTimeRects(const TimeRectTable &table);
    TimeRectTable GetTimeRects() const;
    void ClearTimeRects(int type);
    // The record types drawn; -1 stands for every type.
    void SetFilteredTypes(const QList<int> &types);
    QList<int> GetFilteredTypes() const;
    bool HasTimeRects() const;
    // Whether pos.y lies in the pixel band the last draw found for the row.
    bool IsInRow(const QPoint &pos) const;
    // t itself when recorded, else the earliest begin after t (or fallback).
    qint64 FindTimeAfter(const qint64 &t, const qint64 &fallback) const;
    // t itself when recorded, else the latest end before t, not below lower.
    qint64 FindTimeBefore(const qint64 &t, const qint64 &lower) const;
    // Whether a segment of a type named in the filter covers pixel column x.
    bool HasTimeRectAtX(int x) const;
    bool HasTimeRectIn(qint64 begin, qint64 end) const;
    // The part of [begin, end] that starts and ends on recorded time.
    bool ClipToTimeRects(qint64 begin, qint64 end, qint64 &validBegin, qint64 &validEnd) const;

    bool m_bAxisY = false;

private:
    bool passesFilter(int type) const;

    TimeRectTable m_table;
    int m_nRowTop = -1;
    int m_nRowBottom = -1;
    QList<int> m_listFilter;
    // Scratch of the draw: the colour each pixel column ends with.
    QImage m_imageStrip;
};

} // namespace Tovalin
