/*
 * Holds the drawing layers and the two axes they share, and runs each paint pass. AddSeries links
 * a layer to the panel and its axes, which layers rely on when they draw. DrawSeries then updates
 * the axes, recalculates the layers that need it and paints them. The rectangles are only stored
 * here, for layers to read back while drawing.
 */
#include "timeslider/AxisPanel.h"

#include "timeslider/ChartSeries.h"
#include "timeslider/TagLockEditSeries.h"

#include <QtCore/QDebug>
#include <QtGui/QPainter>

namespace Tovalin {

// The axes receive a panel that is still being built: its rectangles and layer list are
// constructed after them, so an axis constructor may keep the pointer but not use the panel.
CAxisPanel::CAxisPanel()
    : m_verticalAxis(this, false, true)
    , m_horizontalAxis(this, true, false)
{
}

CAxisPanel::~CAxisPanel()
{
    // The axes are still alive here, since members are destroyed after this body. The list keeps
    // its stale pointers meanwhile, so a layer's destructor must not walk it.
    qDeleteAll(m_vecSeries);
}

void CAxisPanel::AddSeries(CChartSeries *series)
{
    if (!series) {
        qWarning() << "CAxisPanel::AddSeries: series == NULL";
        return;
    }
    // A layer listed twice would be deleted twice by the destructor.
    if (m_vecSeries.contains(series))
        return;
    series->m_pPanel = this;
    series->m_pXAxis = &m_horizontalAxis;
    series->m_pYAxis = &m_verticalAxis;
    m_vecSeries.append(series);
}

void CAxisPanel::RemoveSeries(int index)
{
    if (index < 0 || index >= m_vecSeries.size())
        return;
    // The layer leaves the list before it is deleted, and later ones move down: after removing
    // index 1, the old index 2 is 1.
    delete m_vecSeries.takeAt(index);
}

int CAxisPanel::SeriesCount() const
{
    return m_vecSeries.size();
}

CChartSeries *CAxisPanel::SeriesAt(int index) const
{
    return m_vecSeries.value(index, nullptr);
}

CChartSeries *CAxisPanel::GetSeries(int type) const
{
    for (CChartSeries *series : m_vecSeries) {
        if (series->GetType() == type)
            return series;
    }
    return nullptr;
}

void CAxisPanel::GetSeriesList(int type, QVector<CChartSeries *> &out) const
{
    // Matches are appended in drawing order; out is not cleared first.
    for (CChartSeries *series : m_vecSeries) {
        if (series->GetType() == type)
            out.append(series);
    }
}

bool CAxisPanel::GetEditTimeRange(uint &begin, uint &end) const
{
    // The cast is unchecked, so no other class may return TagLockEditType from GetType. On false,
    // begin and end stay untouched.
    auto *edit = static_cast<CTagLockEditSeries *>(GetSeries(CChartSeries::TagLockEditType));
    if (!edit || !edit->HasTimeRange())
        return false;
    edit->GetTimeRange(begin, end);
    return true;
}

void CAxisPanel::SetChartRect(int x, int y, int w, int h)
{
    m_rectChart = QRect(x, y, w, h);
}

QRect CAxisPanel::GetChartRect() const
{
    return m_rectChart;
}

void CAxisPanel::SetWidgetRect(const QRect &rect)
{
    m_rectWidget = rect;
}

QRect CAxisPanel::GetWidgetRect() const
{
    return m_rectWidget;
}

QRect CAxisPanel::GetCoveredRect() const
{
    return QRect();
}

void CAxisPanel::SetAxisNames(const QString &horizontal, const QString &vertical)
{
    m_strHorizontalName = horizontal;
    m_strVerticalName = vertical;
}

ChartAxis *CAxisPanel::HorizontalAxis()
{
    return &m_horizontalAxis;
}

const ChartAxis *CAxisPanel::HorizontalAxis() const
{
    return &m_horizontalAxis;
}

ChartAxis *CAxisPanel::VerticalAxis()
{
    return &m_verticalAxis;
}

const ChartAxis *CAxisPanel::VerticalAxis() const
{
    return &m_verticalAxis;
}

void CAxisPanel::DrawSeries(QPainter *painter, const CChartStyleOption *style)
{
    // Read before Update, which may replace the scales; afterwards a change could no longer be
    // detected.
    const double horizontalScale = m_horizontalAxis.m_dScale;
    const double verticalScale = m_verticalAxis.m_dScale;
    m_horizontalAxis.Update();
    m_verticalAxis.Update();
    if (!style || !painter)
        return;
    const bool changed = horizontalScale != m_horizontalAxis.m_dScale || verticalScale != m_verticalAxis.m_dScale;
    // A layer may add or remove layers while drawing: walk a copy.
    const QVector<CChartSeries *> layers = m_vecSeries;
    for (CChartSeries *series : layers) {
        if (changed || series->m_bDirty) {
            // Set even when only a scale changed, so Recalculate finds the same flag in both
            // cases. It is cleared before Draw, so a layer that marks itself dirty while drawing
            // is recalculated in the next pass.
            series->m_bDirty = true;
            series->Recalculate();
            series->m_bDirty = false;
        }
        painter->save();
        series->Draw(painter, style);
        painter->restore();
    }
}

} // namespace Tovalin
