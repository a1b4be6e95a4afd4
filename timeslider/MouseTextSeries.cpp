/*
 * Draws a text at the pixel of its time. The time is stored rather than the pixel, so the text
 * follows when the axis range changes.
 */
#include "timeslider/MouseTextSeries.h"

#include "timeslider/ChartAxis.h"
#include "timeslider/ChartStyleOption.h"

#include <QtGui/QPainter>

namespace Tovalin {

CMouseTextSeries::CMouseTextSeries() = default;

CMouseTextSeries::~CMouseTextSeries() = default;

void CMouseTextSeries::Clear()
{
    // A blank is not an empty string, so Draw() does not return early for it; it just paints
    // nothing visible.
    m_strText = QStringLiteral(" ");
    CChartSeries::Clear();
}

int CMouseTextSeries::GetType() const
{
    return MouseTextType;
}

void CMouseTextSeries::SetTimeText(double time, const QString &text)
{
    m_dTime = time;
    m_strText = text;
}

QString CMouseTextSeries::GetText() const
{
    return m_strText;
}

double CMouseTextSeries::GetTime() const
{
    return m_dTime;
}

void CMouseTextSeries::SetTextTop(int y)
{
    m_nTextTop = y;
}

void CMouseTextSeries::Draw(QPainter *painter, const CChartStyleOption *style)
{
    if (!m_pXAxis || m_strText.isEmpty())
        return;
    // Both ends of the range still count as inside.
    if (m_dTime < m_pXAxis->m_dMinimum || m_dTime > m_pXAxis->m_dMaximum)
        return;
    painter->setPen(QPen(style->m_colorMouseText));
    // The 15 by 8 size is only a start: boundingRect() returns the room the text really needs from
    // that corner.
    const QRect rect =
        painter->boundingRect(QRect(m_pXAxis->ValueToPixel(m_dTime), m_nTextTop, 15, 8), Qt::AlignLeft, m_strText);
    if (rect.isValid())
        painter->drawText(QRectF(rect), m_strText);
}

} // namespace Tovalin
