/*
 * Stores tag records and draws an icon for each one that has room on the axis. AddRecord keeps
 * times in the x of its points and a pixel row in the y, and Draw converts the times through the
 * axis. Each pass of drawMarkers rebuilds the map of drawn icons and the map of overlap groups, so
 * HitTest and GetGroupCounts reflect the last draw. Lookups by time compare with a record's begin
 * and take the first match in insertion order.
 */
#include "timeslider/TagSeries.h"

#include "timeslider/ChartAxis.h"
#include "timeslider/ChartStyleOption.h"

#include <QtGui/QPainter>

namespace Tovalin {

namespace {

QSize logicalSize(const QPixmap &pixmap)
{
    // Sizes are compared with axis pixels, so a high-resolution pixmap must count with its logical
    // size: 32 pixels at ratio 2 are 16.
    return pixmap.isNull() ? QSize(0, 0) : pixmap.size() / pixmap.devicePixelRatio();
}

} // namespace

CTagSeries::CTagSeries() = default;

CTagSeries::~CTagSeries() = default;

// The hit areas go with the records, or HitTest could still report a removed tag until the next
// draw.
void CTagSeries::Clear()
{
    m_vecRecords.clear();
    m_mapHits.clear();
    CChartSeries::Clear();
}

int CTagSeries::GetType() const
{
    return TagType;
}

// Appends without looking for duplicates, so two records may begin at the same time. FindRecord
// and RemoveRecord then act on the one added first.
void CTagSeries::AddRecord(const QPoint &begin, const QPoint &end, int id, const QString &first,
                           const QString &second)
{
    RecordDataTag record;
    record.nId = id;
    record.beginPoint = begin;
    record.endPoint = end;
    record.strFirstText = first;
    record.strSecondText = second;
    m_vecRecords.append(record);
}

void CTagSeries::RemoveRecord(int time)
{
    for (int i = 0; i < m_vecRecords.size(); ++i) {
        if (m_vecRecords.at(i).beginPoint.x() == time) {
            m_vecRecords.remove(i);
            // Leaves the loop at once, so a second record with the same time stays.
            return;
        }
    }
}

bool CTagSeries::FindRecord(int time, RecordDataTag &out) const
{
    for (const RecordDataTag &record : m_vecRecords) {
        if (record.beginPoint.x() == time) {
            out = record;
            return true;
        }
    }
    return false;
}

// An empty result can mean that no record begins at the time or that its first text is empty;
// FindRecord tells the two apart.
QString CTagSeries::FindName(int time) const
{
    RecordDataTag record;
    return FindRecord(time, record) ? record.strFirstText : QString();
}

QVector<RecordDataTag> CTagSeries::GetRecords() const
{
    return m_vecRecords;
}

QPoint CTagSeries::GetRecordPoint(const RecordDataTag &record) const
{
    // This check comes first because anchorTime reads the axis without testing it, and isVisible
    // is false when there is no axis.
    if (!isVisible(record))
        return QPoint(0, 0);
    // The 8 is half of the 16-pixel icon that Draw asks for, and the 2 matches the row offset in
    // drawMarkers. Change them together.
    return QPoint(m_pXAxis->ValueToPixel(anchorTime(record)) - 8, record.beginPoint.y() - 2);
}

bool CTagSeries::HitTest(const QPoint &pos, int &time) const
{
    // The map is ordered by time, so where areas overlap the earliest key wins. On a miss, time is
    // left unchanged.
    for (auto it = m_mapHits.cbegin(); it != m_mapHits.cend(); ++it) {
        if (it.value().contains(pos)) {
            time = it.key();
            return true;
        }
    }
    return false;
}

QMap<int, int> CTagSeries::GetGroupCounts() const
{
    return m_mapGroups;
}

bool CTagSeries::isVisible(const RecordDataTag &record) const
{
    if (!m_pXAxis)
        return false;
    const double min = m_pXAxis->m_dMinimum;
    const double max = m_pXAxis->m_dMaximum;
    const double begin = record.beginPoint.x();
    const double end = record.endPoint.x();
    // The last condition catches a record that spans the whole view: one from 0 to 86400 has
    // neither end inside an axis of 3600 to 7200 but is still visible. The limits are inclusive.
    return (end >= min && end <= max) || (begin >= min && begin <= max) || (begin <= min && end >= max);
}

// A record that began before the visible range gets its icon at the left edge: a begin of 1000 on
// an axis starting at 3600 gives 3600. The axis must be set.
int CTagSeries::anchorTime(const RecordDataTag &record) const
{
    return static_cast<int>(qMax<double>(record.beginPoint.x(), m_pXAxis->m_dMinimum));
}

// Walks the records in insertion order and compares each with the last drawn icon only, so
// grouping neighbours relies on ascending times. With 16-pixel icons and records at pixels 100,
// 110 and 130, the left edges are 92, 102 and 122. The first is drawn and sets lastRight to 108,
// the second is hidden and makes the group at 92 count 2, and the third is drawn again.
void CTagSeries::drawMarkers(QPainter *painter, const QPixmap &icon, const QPixmap *more)
{
    m_mapHits.clear();
    m_mapGroups.clear();
    const QSize iconSize = logicalSize(icon);
    int lastRight = -1;
    int groupCount = 1;
    int groupX = 0;
    for (const RecordDataTag &record : qAsConst(m_vecRecords)) {
        if (!isVisible(record))
            continue;
        const int x = m_pXAxis->ValueToPixel(anchorTime(record)) - iconSize.width() / 2;
        const int y = record.beginPoint.y() - 2;
        if (x > lastRight) {
            painter->drawPixmap(x, y, icon);
            lastRight = x + iconSize.width();
            m_mapHits.insert(anchorTime(record), QRect(QPoint(x, y), iconSize));
            // The count starts at 1 because the drawn icon belongs to its own group.
            groupCount = 1;
            continue;
        }
        if (!more)
            continue;
        ++groupCount;
        if (groupCount == 2)
            groupX = lastRight - iconSize.width();
        // Inserting under the same key overwrites the earlier count, so the last hidden record
        // leaves the group's total.
        m_mapGroups.insert(groupX, groupCount);
    }
    if (!more || m_mapGroups.isEmpty() || m_vecRecords.isEmpty())
        return;
    // The marks take their row from the first record, which relies on the records sharing one row.
    const int y0 = m_vecRecords.first().beginPoint.y() - 2;
    for (auto it = m_mapGroups.cbegin(); it != m_mapGroups.cend(); ++it)
        painter->drawPixmap(it.key(), y0, *more);
}

void CTagSeries::Draw(QPainter *painter, const CChartStyleOption *style)
{
    if (!m_pXAxis)
        return;
    // The style's pixmap serves here only as a switch; the icons drawn come from the series
    // itself. Both maps are emptied so that icons no longer shown cannot be hit.
    if (style->m_pixTag.isNull()) {
        m_mapHits.clear();
        m_mapGroups.clear();
        return;
    }
    const QPixmap icon = m_iconTag.pixmap(16, 16, QIcon::Normal, QIcon::Off);
    const QPixmap more = m_iconTagMore.pixmap(16, 16, QIcon::Normal, QIcon::Off);
    drawMarkers(painter, icon, &more);
}

} // namespace Tovalin
