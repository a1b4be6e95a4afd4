/*
 * Fills a band of set height across the full width of its panel, taking colour and opacity from
 * the style option passed to the drawing call.
 */
#include "timeslider/RectSeries.h"

#include "timeslider/AxisPanel.h"
#include "timeslider/ChartStyleOption.h"

#include <QtGui/QPainter>

namespace Tovalin {

CRectSeries::CRectSeries() = default;

CRectSeries::~CRectSeries() = default;

int CRectSeries::GetType() const
{
    return RectType;
}

void CRectSeries::SetHeight(int height)
{
    m_nHeight = height;
}

int CRectSeries::GetHeight() const
{
    return m_nHeight;
}

void CRectSeries::Draw(QPainter *painter, const CChartStyleOption *style)
{
    if (!m_pPanel)
        return;
    // The painter keeps this opacity after the call.
    painter->setOpacity(style->m_dSelectRectOpacity);
    painter->fillRect(QRect(0, 0, m_pPanel->GetWidgetRect().width(), m_nHeight), style->m_colorTopBackground);
}

} // namespace Tovalin
