/*
 * Keeps what the layers share: two value lists indexed by row, a dirty mark and the icons. The
 * pixel helpers send a row's value through an axis, so they need the axes from the panel and an
 * up-to-date axis scale. Writing or appending rows leaves the dirty mark as it is; Clear() and
 * SetDirty() set it.
 */
#include "timeslider/ChartSeries.h"

#include "timeslider/ChartAxis.h"

namespace Tovalin {

CChartSeries::CChartSeries()
    : m_iconTag(QStringLiteral(":/GuiPublic/TimeSlider/Playback_tag_nor.svg"))
    , m_iconTagMore(QStringLiteral(":/GuiPublic/TimeSlider/Playback_tag_more_pre.svg"))
    , m_iconLock(QStringLiteral(":/GuiPublic/TimeSlider/Playback_lock_nor.svg"))
    , m_iconRegionLeft(QStringLiteral(":/GuiPublic/TimeSlider/time_region_left.svg"))
    , m_iconRegionRight(QStringLiteral(":/GuiPublic/TimeSlider/time_region_right.svg"))
{
}

CChartSeries::~CChartSeries() = default;

void CChartSeries::Clear()
{
    m_vecX.clear();
    m_vecY.clear();
    m_bDirty = true;
}

void CChartSeries::Recalculate()
{
}

// The same value as GrooveType, which the groove layer inherits without an override.
int CChartSeries::GetType() const
{
    return -1;
}

void CChartSeries::SetCompact(bool compact)
{
    m_bCompact = compact;
}

bool CChartSeries::IsCompact() const
{
    return m_bCompact;
}

void CChartSeries::SetStep(int step)
{
    m_nStep = step;
}

int CChartSeries::GetStep() const
{
    return m_nStep;
}

bool CChartSeries::IsDirty() const
{
    return m_bDirty;
}

void CChartSeries::SetDirty()
{
    m_bDirty = true;
}

void CChartSeries::SetRowValue(int row, double x)
{
    if (row < 0 || row >= m_vecX.size())
        return;
    m_vecX[row] = x;
}

void CChartSeries::SetRowValues(int row, double x, double y)
{
    // The row has to exist in both lists, otherwise neither is changed.
    if (row < 0 || row >= m_vecX.size() || row >= m_vecY.size())
        return;
    m_vecX[row] = x;
    m_vecY[row] = y;
}

void CChartSeries::AppendRow(double x, double y)
{
    m_vecX.append(x);
    m_vecY.append(y);
}

void CChartSeries::ClearRowValue(int row)
{
    if (row >= 0 && row < m_vecX.size()) {
        m_vecX[row] = -1;
        return;
    }
    // Keeps the number of rows and leaves the y values alone, unlike Clear().
    m_vecX.fill(-1);
}

int CChartSeries::RowCount() const
{
    return m_vecX.size();
}

double CChartSeries::RowX(int row) const
{
    // A row outside the list reads as -1, just like a cleared one.
    return m_vecX.value(row, -1);
}

double CChartSeries::RowY(int row) const
{
    return m_vecY.value(row, -1);
}

int CChartSeries::XOfRow(int row) const
{
    // A cleared row is not filtered out here: its -1 is mapped like any other value.
    return XOfValue(RowX(row));
}

int CChartSeries::YOfRow(int row) const
{
    return YOfValue(RowY(row));
}

int CChartSeries::XOfValue(double value) const
{
    return m_pXAxis ? m_pXAxis->ValueToPixel(value) : 0;
}

int CChartSeries::YOfValue(double value) const
{
    return m_pYAxis ? m_pYAxis->ValueToPixel(value) : 0;
}

double CChartSeries::ValueOfX(int x) const
{
    return m_pXAxis ? m_pXAxis->PixelToValue(x) : 0;
}

double CChartSeries::ValueOfY(int y) const
{
    return m_pYAxis ? m_pYAxis->PixelToValue(y) : 0;
}

CAxisPanel *CChartSeries::Panel() const
{
    return m_pPanel;
}

} // namespace Tovalin
