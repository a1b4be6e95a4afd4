/*
 * Keeps an editable time range and draws a handle at each end of it. The range comes from
 * SetTimeRange, from MoveEdge or from a pending anchor request, which Draw resolves when it meets
 * a visible row value. Draw also records where the handles stand, and HitHandle and the rectangle
 * getters answer from that record, so they describe an earlier draw and not a range changed since.
 */
#include "timeslider/TagLockEditSeries.h"

#include "timeslider/ChartAxis.h"

#include <QtGui/QPainter>

namespace Tovalin {

CTagLockEditSeries::CTagLockEditSeries() = default;

CTagLockEditSeries::~CTagLockEditSeries() = default;

int CTagLockEditSeries::GetType() const
{
    return TagLockEditType;
}

// Replaces the whole range and the fixed flag, so a later call without fixed allows anchoring
// again. It does not compare begin with end; only MoveEdge checks their order.
void CTagLockEditSeries::SetTimeRange(qint64 begin, qint64 end, bool fixed)
{
    m_uBegin = static_cast<uint>(begin);
    m_uEnd = static_cast<uint>(end);
    m_bFixed = fixed;
    m_bHasRange = true;
}

// Only leaves a note for Draw, because the row value that the range is built around is read there.
void CTagLockEditSeries::RequestAnchor()
{
    m_bAnchor = true;
}

// Both values are 0 until a range was set, so HasTimeRange tells whether they mean anything.
void CTagLockEditSeries::GetTimeRange(uint &begin, uint &end) const
{
    begin = m_uBegin;
    end = m_uEnd;
}

bool CTagLockEditSeries::HasTimeRange() const
{
    return m_bHasRange;
}

bool CTagLockEditSeries::MoveEdge(quint64 time, bool left)
{
    if (left) {
        // Equality is refused too, so a moved edge cannot produce an empty range. With an end of
        // 160 the left edge may go to 159 but not to 160.
        if (time >= m_uEnd)
            return false;
        m_uBegin = static_cast<uint>(time);
        return true;
    }
    if (time <= m_uBegin)
        return false;
    m_uEnd = static_cast<uint>(time);
    return true;
}

bool CTagLockEditSeries::HitHandle(const QPoint &pos) const
{
    return m_rectLeft.contains(pos) || m_rectRight.contains(pos);
}

void CTagLockEditSeries::SetHandleBottom(int y)
{
    m_nHandleBottom = y;
}

QRect CTagLockEditSeries::GetLeftHandleRect() const
{
    return m_rectLeft;
}

QRect CTagLockEditSeries::GetRightHandleRect() const
{
    return m_rectRight;
}

void CTagLockEditSeries::Draw(QPainter *painter, const CChartStyleOption *style)
{
    Q_UNUSED(style)
    if (!m_pXAxis)
        return;
    // Written to the axis so that other layers can read the values; this happens even when no
    // handle is drawn.
    m_pXAxis->m_dFirstOpacity = 0.24;
    m_pXAxis->m_dSecondOpacity = 0.08;
    const QPixmap left = m_iconRegionLeft.pixmap(32, 32, QIcon::Normal, QIcon::Off);
    const QPixmap right = m_iconRegionRight.pixmap(32, 32, QIcon::Normal, QIcon::Off);
    // Dividing by the device pixel ratio gives the size in painter units: a 64-pixel pixmap at
    // ratio 2 counts as 32. A null icon falls back to 32 by 32, which keeps the handle areas
    // usable.
    const QSize handle = left.isNull() ? QSize(32, 32) : left.size() / left.devicePixelRatio();
    const int w = handle.width();
    const int h = handle.height();
    const double min = m_pXAxis->m_dMinimum;
    const double max = m_pXAxis->m_dMaximum;
    for (double value : qAsConst(m_vecX)) {
        // A row out of view is passed over before the anchor is looked at, so a pending request
        // waits until its marker is visible.
        if (value < min || value > max)
            continue;
        if (m_bFixed)
            m_bAnchor = false;
        if (m_bAnchor) {
            const uint time = static_cast<uint>(value);
            // A marker at 1000 gives a range from 970 to 1030. The request is then cleared, so the
            // next draw does not undo an edge that the user has moved.
            m_uBegin = time - 30;
            m_uEnd = time + 30;
            m_bHasRange = true;
            m_bAnchor = false;
            painter->drawPixmap(m_pXAxis->ValueToPixel(m_uBegin) - w / 2, m_nHandleBottom - h, left);
            painter->drawPixmap(m_pXAxis->ValueToPixel(m_uEnd) - w / 2, m_nHandleBottom - h, right);
            continue;
        }
        if (!m_bHasRange)
            continue;
        // Half the handle's width is taken off, so its middle stands on the edge's time.
        const int leftX = m_pXAxis->ValueToPixel(m_uBegin) - w / 2;
        const int rightX = m_pXAxis->ValueToPixel(m_uEnd) - w / 2;
        painter->drawPixmap(leftX, m_nHandleBottom - h, left);
        painter->drawPixmap(rightX, m_nHandleBottom - h, right);
        m_rectLeft = QRect(leftX, m_nHandleBottom - h, w, m_nHandleBottom);
        m_rectRight = QRect(rightX, m_nHandleBottom - h, w, m_nHandleBottom);
    }
}

} // namespace Tovalin
