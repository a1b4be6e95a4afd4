/*
 * Converts values to pixels of the panel's chart rectangle and back, in a straight line. The
 * setters only store their arguments; Update() derives the span and scale from them and from the
 * rectangle, so a new range needs an Update() before the conversions fit it.
 */
#include "timeslider/ChartAxis.h"

#include "timeslider/AxisPanel.h"

#include <QtCore/QRect>

namespace Tovalin {

ChartAxis::ChartAxis(CAxisPanel *panel, bool horizontal, bool reversed)
    : m_pPanel(panel)
    , m_bHorizontal(horizontal)
    , m_bReversed(reversed)
{
}

void ChartAxis::SetRange(double min, double max)
{
    m_dMinimum = min;
    m_dMaximum = max;
}

void ChartAxis::GetRange(double &min, double &max) const
{
    min = m_dMinimum;
    max = m_dMaximum;
}

void ChartAxis::SetReversed(bool reversed)
{
    m_bReversed = reversed;
}

void ChartAxis::SetScaled(bool scaled)
{
    m_bScaled = scaled;
}

void ChartAxis::Update()
{
    const QRect chart = m_pPanel ? m_pPanel->GetChartRect() : QRect();
    m_nPixelStart = m_bHorizontal ? chart.left() : chart.top();
    // One past the last pixel, unlike QRect::right(): a chart from x 9 with width 782 ends at 791.
    m_nPixelEnd = m_nPixelStart + (m_bHorizontal ? chart.width() : chart.height());
    m_nPixelLength = m_nPixelEnd - m_nPixelStart;
    m_dSpan = m_dMaximum - m_dMinimum;
    // A span of 100 over 500 pixels gives 5 pixels per unit. An empty span gives 0 rather than a
    // division by zero.
    if (!m_bScaled)
        m_dScale = 1.0;
    else
        m_dScale = m_dSpan == 0 ? 0 : m_nPixelLength / m_dSpan;
}

int ChartAxis::ValueToPixel(double value) const
{
    if (m_bReversed)
        return qRound((m_dMaximum - value) * m_dScale);
    return m_nPixelStart + qRound((value - m_dMinimum) * m_dScale);
}

double ChartAxis::PixelToValue(int pixel) const
{
    if (m_nPixelLength <= 0)
        return m_dMinimum;
    const double d = (pixel - m_nPixelStart) * m_dSpan / m_nPixelLength;
    return m_bHorizontal ? m_dMinimum + d : m_dMaximum - d;
}

} // namespace Tovalin
