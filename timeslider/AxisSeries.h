#pragma once

#include "foundation/Global.h"
#include "timeslider/ChartSeries.h"

#include <QtGui/QFont>

namespace Tovalin {

// The time axis along the top of the chart: a tick every step, long ticks
// with an "hh:mm" label every label interval, aligned to local midnight.
class TOVALIN_EXPORT CAxisSeries : public CChartSeries
{
public:
    // The zone offset (seconds east of UTC) the slider was built in.
    explicit CAxisSeries(int timeOffset);
    ~CAxisSeries() override;

    void Draw(QPainter *painter, const CChartStyleOption *style) override;
    int GetType() const override;

    // 0 centres a label on its tick, 1 starts it 2 pixels right of it, any
    // other value starts it on the tick.
    void SetLabelAlignment(int mode);
    // Every n-th visible tick is long and labelled; 0 and 1 mean every tick.
    void SetLabelInterval(int n);
    // The label of the tick at chart time t, in today's local time.
    QString LabelText(qint64 t) const;

    int m_nTextTop = 2;
    int m_nTickTop = 2;

private:
    QFont m_font;
    int m_nTimeOffset;
    int m_nLabelAlignment = 1;
    int m_nLabelInterval = 1;
};

} // namespace Tovalin
