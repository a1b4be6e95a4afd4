#pragma once

#include "foundation/Global.h"
#include "timeslider/ChartSeries.h"

namespace Tovalin {

// The groove of the one-channel slider: the view's groove image stretched
// along the whole time range. Its top is the first entry of the y values.
class TOVALIN_EXPORT CGrooveSeries : public CChartSeries
{
public:
    CGrooveSeries();
    ~CGrooveSeries() override;

    void Draw(QPainter *painter, const CChartStyleOption *style) override;

private:
    int m_nHeight = 11;
};

} // namespace Tovalin
