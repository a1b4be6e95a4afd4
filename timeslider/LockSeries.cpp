/*
 * Draws the locks through the marker drawing of the tag layer, with a larger icon.
 */
#include "timeslider/LockSeries.h"

#include "timeslider/ChartStyleOption.h"

namespace Tovalin {

CLockSeries::CLockSeries() = default;

CLockSeries::~CLockSeries() = default;

int CLockSeries::GetType() const
{
    return LockType;
}

void CLockSeries::Draw(QPainter *painter, const CChartStyleOption *style)
{
    if (!m_pXAxis)
        return;
    // The style's image only decides whether locks are drawn; the picture is the layer's icon.
    // Emptying the maps drops the hits of an earlier draw.
    if (style->m_pixLock.isNull()) {
        m_mapHits.clear();
        m_mapGroups.clear();
        return;
    }
    drawMarkers(painter, m_iconLock.pixmap(20, 20, QIcon::Normal, QIcon::Off), nullptr);
}

} // namespace Tovalin
