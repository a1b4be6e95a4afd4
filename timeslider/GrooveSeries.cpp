#include "timeslider/GrooveSeries.h"

#include "timeslider/ChartAxis.h"
#include "timeslider/ChartStyleOption.h"

#include <QtGui/QPainter>
#include <QtWidgets/qdrawutil.h>

namespace Tovalin {

CGrooveSeries::CGrooveSeries() = default;

CGrooveSeries::~CGrooveSeries() = default;

void CGrooveSeries::Draw(QPainter *painter, const CChartStyleOption *style)
{
    // Without a top there is no place for the groove.
    if (!m_pXAxis || m_vecY.isEmpty() || style->m_pixGroove.isNull() || !painter->paintEngine())
        return;
    const int x1 = m_pXAxis->ValueToPixel(m_pXAxis->m_dMinimum);
    const int x2 = m_pXAxis->ValueToPixel(m_pXAxis->m_dMaximum);
    const int top = static_cast<int>(m_vecY.first());
    const QRect target(x1, top, x2 + 1 - x1, m_nHeight);
    const QMargins margins(2, 3, 2, 3);
    // Narrower than its borders the image would spill out of the range.
    painter->setClipRect(target, Qt::IntersectClip);
    qDrawBorderPixmap(painter, target, margins, style->m_pixGroove, style->m_pixGroove.rect(), margins);
}

} // namespace Tovalin
