#pragma once

#include "foundation/Global.h"
#include "timeslider/ChartSeries.h"
#include "timeslider/TimeSliderData.h"

#include <QtCore/QMap>
#include <QtCore/QRect>
#include <QtCore/QVector>

namespace Tovalin {

// Tag icons at the tags' times. Of icons that would touch or overlap only
// the first is drawn, with a "more" mark over it; the drawn icons are
// remembered so that a click can be turned back into a tag.
class TOVALIN_EXPORT CTagSeries : public CChartSeries
{
public:
    CTagSeries();
    ~CTagSeries() override;

    void Clear() override;
    void Draw(QPainter *painter, const CChartStyleOption *style) override;
    int GetType() const override;

    void AddRecord(const QPoint &begin, const QPoint &end, int id, const QString &first, const QString &second);
    // Removes the first record that begins at the time.
    void RemoveRecord(int time);
    // Copies the first record that begins at the time; out stays as it was
    // when there is none.
    bool FindRecord(int time, RecordDataTag &out) const;
    QString FindName(int time) const;
    QVector<RecordDataTag> GetRecords() const;
    // Where the record's icon stands, (0, 0) while it is out of view.
    QPoint GetRecordPoint(const RecordDataTag &record) const;
    // The time key of the first drawn icon that holds pos.
    bool HitTest(const QPoint &pos, int &time) const;
    // x of a drawn icon -> tags in its overlap group (2 or more).
    QMap<int, int> GetGroupCounts() const;

protected:
    bool isVisible(const RecordDataTag &record) const;
    int anchorTime(const RecordDataTag &record) const;
    // Draws one icon per record that has room; with a more icon, counts the
    // hidden ones per group.
    void drawMarkers(QPainter *painter, const QPixmap &icon, const QPixmap *more);

    QVector<RecordDataTag> m_vecRecords;
    QMap<int, QRect> m_mapHits;
    QMap<int, int> m_mapGroups;
};

} // namespace Tovalin
