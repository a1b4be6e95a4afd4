/*
 * Keeps recorded segments in a table by record type, answers time queries on them and paints the
 * row. Recalculate turns the segments' axis values into cached pixel columns, and Draw reuses
 * these, moved by one offset per type, instead of converting each segment again. So Recalculate
 * has to run after new segments or a change of scale and before Draw. Fills go through a sink that
 * merges opaque ones into few image draws. The time searches and Draw obey the type filter; the
 * overlap and clip tests do not.
 */
#include "timeslider/TimeRectSeries.h"

#include "timeslider/AxisPanel.h"
#include "timeslider/ChartAxis.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <limits>

namespace Tovalin {

namespace {

// Gives the painter the same pixels as filling every rectangle in turn,
// with far fewer calls. An opaque solid fill on the band (top and height)
// of the fills before it only decides the colour its pixel columns end
// with: those colours are collected in a one-pixel strip, and the strip is
// stretched over the band in one call when the band changes, another kind
// of fill comes or the layer is done. Columns no fill reached stay
// transparent in the strip and leave the picture as it was. Rectangles
// that add no pixel are dropped.
class FillSink
{
public:
    // Strip index i stands for pixel column xMin + i. The strip belongs to the caller and is
    // reused between draws; it has to outlive the sink and must not be replaced meanwhile, as
    // m_columns points into it.
    FillSink(QPainter *painter, int xMin, int xMax, QImage &strip)
        : m_painter(painter)
        , m_base(xMin)
        , m_strip(strip)
    {
        // A rectangle clipped to column xMax has an exclusive right edge of xMax + 1: for xMin 0
        // and xMax 100 the strip has 102 entries, and that edge is index 101.
        const int width = qMax(1, xMax - xMin + 2);
        if (m_strip.width() != width || m_strip.format() != QImage::Format_ARGB32_Premultiplied)
            m_strip = QImage(width, 1, QImage::Format_ARGB32_Premultiplied);
        m_strip.fill(Qt::transparent);
        m_columns = reinterpret_cast<QRgb *>(m_strip.scanLine(0));
    }
    // Draws the last band, so the painter must still be active when the sink goes out of scope.
    ~FillSink() { flush(); }
    FillSink(const FillSink &) = delete;
    FillSink &operator=(const FillSink &) = delete;

    void fill(const QRect &rect, const QBrush &brush, double opacity)
    {
        // The raster engine paints a rectangle of negative size as its
        // normalised one, and nothing of an empty one.
        const int left = qMin(rect.x(), rect.x() + rect.width());
        const int right = qMax(rect.x(), rect.x() + rect.width());
        if (left == right || rect.height() == 0)
            return;
        const int first = left - m_base;
        const int last = right - m_base;
        // These fills blend, carry a pattern or reach past the strip, so they go straight to the
        // painter. The pending band is flushed first, otherwise an earlier fill would land on top
        // of this one.
        if (opacity < 1.0 || first < 0 || last > m_strip.width() || brush.style() != Qt::SolidPattern
            || brush.color().alpha() != 255) {
            flush();
            m_painter->setOpacity(opacity);
            m_painter->fillRect(rect, brush);
            m_painter->setOpacity(1.0);
            return;
        }
        if (m_used && (m_top != rect.y() || m_height != rect.height()))
            flush();
        if (!m_used) {
            m_used = true;
            m_top = rect.y();
            m_height = rect.height();
            m_first = first;
            m_last = last;
        }
        m_first = qMin(m_first, first);
        m_last = qMax(m_last, last);
        // Later fills overwrite earlier ones column by column, as they would on the picture. The
        // colour can go into the premultiplied strip unchanged because its alpha is 255 here.
        std::fill(m_columns + first, m_columns + last, brush.color().rgba());
    }

    void flush()
    {
        if (!m_used)
            return;
        m_used = false;
        const QRect target = QRect(m_base + m_first, m_top, m_last - m_first, m_height).normalized();
        // The strip copied down the band and drawn unscaled: Qt blends an
        // unscaled image several times faster than a stretched one.
        const int width = m_last - m_first;
        // The band image only grows. Leftovers of a larger band do not show, because the rows and
        // columns in use are overwritten and just that part is drawn.
        if (m_band.width() < width || m_band.height() < target.height())
            m_band = QImage(qMax(width, m_band.width()), qMax(target.height(), m_band.height()),
                            QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < target.height(); ++y)
            std::copy(m_columns + m_first, m_columns + m_last, reinterpret_cast<QRgb *>(m_band.scanLine(y)));
        m_painter->drawImage(target.topLeft(), m_band, QRect(0, 0, width, target.height()));
        // Back to transparent, or the colours of this band would show in the gaps of the next.
        std::fill(m_columns + m_first, m_columns + m_last, 0);
    }

private:
    QPainter *m_painter;
    int m_base;
    QImage &m_strip;
    QImage m_band; // the strip repeated over the band's rows
    QRgb *m_columns = nullptr;
    bool m_used = false;
    int m_top = 0;
    int m_height = 0;
    int m_first = 0;
    int m_last = 0;
};

} // namespace

CTimeRectSeries::CTimeRectSeries()
    : m_listFilter({-1})
{
}

CTimeRectSeries::~CTimeRectSeries() = default;

int CTimeRectSeries::GetType() const
{
    return TimeRectType;
}

void CTimeRectSeries::Clear()
{
    m_table.clear();
    CChartSeries::Clear();
}

void CTimeRectSeries::AddTimeRect(const QPoint &begin, const QPoint &end, const QBrush &brush,
                                  const QBrush &secondBrush, int type)
{
    Q_UNUSED(secondBrush)
    TimeRectItem item;
    item.beginPoint = begin;
    item.endPoint = end;
    item.brush = brush;
    item.nType = type;
    m_table[type].append(item);
    m_bDirty = true;
}

void CTimeRectSeries::SetTimeRects(const TimeRectTable &table)
{
    m_table = table;
    m_bDirty = true;
}

CTimeRectSeries::TimeRectTable CTimeRectSeries::GetTimeRects() const
{
    return m_table;
}

// Empties the list but keeps its key in the table; an unknown type changes nothing and does not
// mark the series dirty.
void CTimeRectSeries::ClearTimeRects(int type)
{
    auto it = m_table.find(type);
    if (it == m_table.end())
        return;
    it->clear();
    m_bDirty = true;
}

void CTimeRectSeries::SetFilteredTypes(const QList<int> &types)
{
    m_listFilter = types;
}

QList<int> CTimeRectSeries::GetFilteredTypes() const
{
    return m_listFilter;
}

bool CTimeRectSeries::HasTimeRects() const
{
    return !m_table.isEmpty();
}

bool CTimeRectSeries::IsInRow(const QPoint &pos) const
{
    int y = pos.y();
    if (m_bAxisY && m_pYAxis)
        y = m_pYAxis->ValueToPixel(pos.y() + m_pYAxis->m_dMinimum);
    return m_nRowTop <= y && y <= m_nRowBottom;
}

bool CTimeRectSeries::passesFilter(int type) const
{
    return m_listFilter.contains(-1) || m_listFilter.contains(type);
}

// Scans the whole table, as no order of the segments is assumed. With segments 100-200 and 300-400
// and fallback 1000, t = 150 gives 150, t = 250 gives 300 and t = 500 gives 1000. A begin at or
// past fallback is not taken.
qint64 CTimeRectSeries::FindTimeAfter(const qint64 &t, const qint64 &fallback) const
{
    qint64 best = fallback;
    for (const QVector<TimeRectItem> &list : m_table) {
        for (const TimeRectItem &item : list) {
            if (!passesFilter(item.nType))
                continue;
            const qint64 begin = item.beginPoint.x();
            const qint64 end = item.endPoint.x();
            if (begin <= t && t <= end)
                return t;
            if (t <= begin && begin < best)
                best = begin;
        }
    }
    return best;
}

// The mirror of FindTimeAfter: with segments 100-200 and 300-400 and lower 0, t = 250 gives 200
// and t = 50 gives 0. Segments that end before lower are skipped altogether.
qint64 CTimeRectSeries::FindTimeBefore(const qint64 &t, const qint64 &lower) const
{
    qint64 best = lower;
    for (const QVector<TimeRectItem> &list : m_table) {
        for (const TimeRectItem &item : list) {
            if (!passesFilter(item.nType))
                continue;
            const qint64 begin = item.beginPoint.x();
            const qint64 end = item.endPoint.x();
            if (end < lower)
                continue;
            if (begin <= t && t <= end)
                return t;
            if (end >= best && end <= t)
                best = end;
        }
    }
    return best;
}

// Walks the filter instead of the table, so a filter of just -1 finds nothing. Reads the columns
// cached by Recalculate.
bool CTimeRectSeries::HasTimeRectAtX(int x) const
{
    for (int type : m_listFilter) {
        if (type == -1)
            continue;
        const auto it = m_table.constFind(type);
        if (it == m_table.cend())
            continue;
        for (const TimeRectItem &item : *it) {
            // The cached width counts the end column: pixels 10 to 14 are stored as x 10 and width
            // 5, so offsets 0 to 4 match.
            const int offset = x - item.nPixelX;
            if (offset >= 0 && offset < item.nPixelWidth)
                return true;
        }
    }
    return false;
}

bool CTimeRectSeries::HasTimeRectIn(qint64 begin, qint64 end) const
{
    for (const QVector<TimeRectItem> &list : m_table) {
        for (const TimeRectItem &item : list) {
            if (item.beginPoint.x() <= end && item.endPoint.x() >= begin)
                return true;
        }
    }
    return false;
}

// An end of the interval that lies in a segment stays; otherwise begin moves on to the next
// segment begin, and end moves back to the last segment end. With segments 100-200 and 300-400,
// the interval 50-250 becomes 100-200, and 150-350 stays as it is. When nothing overlaps, the
// outputs are left untouched.
bool CTimeRectSeries::ClipToTimeRects(qint64 begin, qint64 end, qint64 &validBegin, qint64 &validEnd) const
{
    if (!HasTimeRectIn(begin, end))
        return false;
    bool beginInside = false;
    bool endInside = false;
    qint64 firstAfter = std::numeric_limits<qint64>::max();
    qint64 lastBefore = std::numeric_limits<qint64>::min();
    for (const QVector<TimeRectItem> &list : m_table) {
        for (const TimeRectItem &item : list) {
            const qint64 itemBegin = item.beginPoint.x();
            const qint64 itemEnd = item.endPoint.x();
            beginInside = beginInside || (itemBegin <= begin && begin <= itemEnd);
            endInside = endInside || (itemBegin <= end && end <= itemEnd);
            if (itemBegin > begin)
                firstAfter = qMin(firstAfter, itemBegin);
            if (itemEnd < end)
                lastBefore = qMax(lastBefore, itemEnd);
        }
    }
    validBegin = beginInside ? begin : firstAfter;
    validEnd = endInside ? end : lastBefore;
    // False for a reversed interval, whose begin lies after its end, even if one segment covers
    // both.
    return validEnd >= validBegin;
}

void CTimeRectSeries::Recalculate()
{
    if (!m_pXAxis)
        return;
    for (auto it = m_table.begin(); it != m_table.end(); ++it) {
        for (TimeRectItem &item : *it) {
            item.nPixelX = m_pXAxis->ValueToPixel(item.beginPoint.x());
            item.nPixelWidth = m_pXAxis->ValueToPixel(item.endPoint.x()) - item.nPixelX + 1;
        }
    }
}

void CTimeRectSeries::Draw(QPainter *painter, const CChartStyleOption *style)
{
    Q_UNUSED(style)
    if (!m_pXAxis)
        return;
    uint editBegin = 0;
    uint editEnd = 0;
    const bool hasEdit = m_pPanel && m_pPanel->GetEditTimeRange(editBegin, editEnd);
    const int e1 = hasEdit ? m_pXAxis->ValueToPixel(editBegin) : 0;
    const int e2 = hasEdit ? m_pXAxis->ValueToPixel(editEnd) : 0;

    m_nRowTop = -1;
    m_nRowBottom = -1;
    const double min = m_pXAxis->m_dMinimum;
    const double max = m_pXAxis->m_dMaximum;
    const int xMin = m_pXAxis->ValueToPixel(min);
    const int xMax = m_pXAxis->ValueToPixel(max);
    const double opacity = m_pXAxis->m_dFirstOpacity;
    const bool allTypes = m_listFilter.contains(-1);

    FillSink run(painter, xMin, xMax, m_imageStrip);
    // The segments inside the edited range once more, at full strength.
    const auto refill = [&](int a, int b, int top, int h, const QBrush &brush) {
        // Called right after the normal fill, so that it lies on top: a segment at columns 10 to
        // 50 with an edited range of 30 to 80 is filled again from 30 to 50.
        if (hasEdit && b >= e1 && a <= e2) {
            const int left = qMax(a, e1);
            run.fill(QRect(left, top, qMin(b, e2) - left, h), brush, 1.0);
        }
    };

    // Ascending record type, so the picture does not depend on hashing.
    QList<int> types = m_table.keys();
    std::sort(types.begin(), types.end());
    for (int type : qAsConst(types)) {
        const QVector<TimeRectItem> &list = *m_table.constFind(type);
        bool drawn = false;
        int shift = 0;
        for (const TimeRectItem &item : list) {
            if (!allTypes && !m_listFilter.contains(item.nType))
                continue;
            const int h = item.endPoint.y() - item.beginPoint.y();
            // The first visible segment of a type is converted afresh from the axis. It gives the
            // row's band and, compared with its cached column, the offset for the segments after
            // it: cached 120 and now 95 make shift -25, so a cached 300 is drawn at 275. This
            // holds only while the scale is that of the last Recalculate.
            if (!drawn) {
                const double begin = item.beginPoint.x();
                const double end = item.endPoint.x();
                if (!((end >= min && end <= max) || (begin >= min && begin <= max) || (begin <= min && end >= max)))
                    continue;
                drawn = true;
                m_nRowTop = m_bAxisY ? m_pYAxis->ValueToPixel(item.beginPoint.y()) : item.beginPoint.y();
                m_nRowBottom = m_bAxisY ? m_pYAxis->ValueToPixel(item.endPoint.y()) : item.endPoint.y();
                const int x1 = m_pXAxis->ValueToPixel(qMax(begin, min));
                const int x2 = m_pXAxis->ValueToPixel(qMin(end, max));
                run.fill(QRect(x1, m_nRowTop, x2 - x1, h), item.brush, opacity);
                // Taken from the unclamped begin, as the cached column is; x1 would give a wrong
                // offset for a segment that starts left of the window.
                shift = m_pXAxis->ValueToPixel(begin) - item.nPixelX;
                refill(x1, x2, m_nRowTop, h, item.brush);
                continue;
            }
            const int x = item.nPixelX + shift;
            // Takes back the + 1 of Recalculate, so right is the column of the end value; the
            // rectangle stops just before it, as the one of the first segment does.
            const int right = x + item.nPixelWidth - 1;
            if (!((x >= xMin && x <= xMax) || (right >= xMin && right <= xMax) || (x < xMin && right >= xMax)))
                continue;
            QRect rect(x, m_nRowTop, right - x, h);
            // Each call moves one edge and keeps the other. The clipping also keeps the rectangle
            // within the strip, so that an opaque fill can be collected.
            if (rect.left() < xMin)
                rect.setLeft(xMin);
            if (rect.right() > xMax)
                rect.setRight(xMax);
            run.fill(rect, item.brush, opacity);
            refill(x, right, m_nRowTop, h, item.brush);
        }
    }
}

} // namespace Tovalin
