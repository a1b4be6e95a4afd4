#pragma once

#include "foundation/Global.h"
#include "timeslider/ChartSeries.h"

namespace Tovalin {

// A layer that only carries values; it draws nothing.
class TOVALIN_EXPORT CLineSeries : public CChartSeries
{
public:
    CLineSeries();
    ~CLineSeries() override;

    void Draw(QPainter *painter, const CChartStyleOption *style) override;
    int GetType() const override;
};

} // namespace Tovalin
