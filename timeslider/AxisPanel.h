#pragma once

#include "foundation/Global.h"
#include "timeslider/ChartAxis.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace Tovalin {

class CChartSeries;
class CChartStyleOption;

// Two axes and an ordered list of drawing layers, painted in list order.
// The panel owns its layers.
class TOVALIN_EXPORT CAxisPanel
{
public:
    CAxisPanel();
    virtual ~CAxisPanel();
    CAxisPanel(const CAxisPanel &) = delete;
    CAxisPanel &operator=(const CAxisPanel &) = delete;

    // Takes ownership; a null layer is refused.
    void AddSeries(CChartSeries *series);
    void RemoveSeries(int index);
    int SeriesCount() const;
    CChartSeries *SeriesAt(int index) const;
    // The first layer of the type in drawing order, or null.
    CChartSeries *GetSeries(int type) const;
    void GetSeriesList(int type, QVector<CChartSeries *> &out) const;
    // The range of the edit layer; false when there is none.
    bool GetEditTimeRange(uint &begin, uint &end) const;

    void SetChartRect(int x, int y, int w, int h);
    QRect GetChartRect() const;
    void SetWidgetRect(const QRect &rect);
    QRect GetWidgetRect() const;
    // The part of the widget that its own controls cover (none here): axis
    // labels are left out there rather than drawn under them.
    virtual QRect GetCoveredRect() const;

    void SetAxisNames(const QString &horizontal, const QString &vertical);

    ChartAxis *HorizontalAxis();
    const ChartAxis *HorizontalAxis() const;
    ChartAxis *VerticalAxis();
    const ChartAxis *VerticalAxis() const;

    // Recalculates the layers that are dirty, or all when a scale changed,
    // then draws every layer between a save and a restore of the painter.
    virtual void DrawSeries(QPainter *painter, const CChartStyleOption *style);

protected:
    ChartAxis m_verticalAxis;
    ChartAxis m_horizontalAxis;
    QString m_strHorizontalName;
    QString m_strVerticalName;
    QRect m_rectChart;
    QRect m_rectWidget;
    QVector<CChartSeries *> m_vecSeries;
};

} // namespace Tovalin
