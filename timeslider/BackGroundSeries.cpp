/*
 * Paints the two-coloured backdrop of the chart and keeps a list of chart names; its fills cover
 * whatever was painted before, so it belongs first in the panel's layer order.
 */
#include "timeslider/BackGroundSeries.h"

#include "timeslider/AxisPanel.h"
#include "timeslider/ChartStyleOption.h"

#include <QtGui/QPainter>

namespace Tovalin {

CBackGroundSeries::CBackGroundSeries() = default;

CBackGroundSeries::~CBackGroundSeries() = default;

void CBackGroundSeries::Draw(QPainter *painter, const CChartStyleOption *style)
{
    if (!m_pPanel)
        return;
    painter->fillRect(m_pPanel->GetWidgetRect(), QBrush(style->m_colorLeftChartBackground));
    const QRect chart = m_pPanel->GetChartRect();
    // Painted over the first fill, leaving a 13 pixel strip at the left. A chart 300 wide fills x
    // from 13 to 316.
    painter->fillRect(QRect(13, 0, chart.width() + 4, chart.height()), QBrush(style->m_colorRightChartBackground));
}

int CBackGroundSeries::GetType() const
{
    return BackGroundType;
}

void CBackGroundSeries::SetChartNames(const QStringList &names)
{
    m_listNames = names;
}

void CBackGroundSeries::InsertChartName(int index, const QString &name)
{
    m_listNames.insert(index, name);
}

QStringList CBackGroundSeries::GetChartNames() const
{
    return m_listNames;
}

} // namespace Tovalin
