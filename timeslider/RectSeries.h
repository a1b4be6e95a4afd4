#pragma once

#include "foundation/Global.h"
#include "timeslider/ChartSeries.h"

#include <QtGui/QBrush>

namespace Tovalin {

// The band along the top of the multi-channel view, behind the axis.
class TOVALIN_EXPORT CRectSeries : public CChartSeries
{
public:
    CRectSeries();
    ~CRectSeries() override;

    void Draw(QPainter *painter, const CChartStyleOption *style) override;
    int GetType() const override;

    void SetHeight(int height);
    int GetHeight() const;

private:
    QBrush m_brush;
    int m_nHeight = 28;
};

} // namespace Tovalin
