#pragma once

#include "foundation/Global.h"
#include "timeslider/ChartSeries.h"

#include <QtCore/QStringList>

namespace Tovalin {

// The view in the left background colour, the chart band from x 13 in the
// right one. Keeps the channel names for the slider.
class TOVALIN_EXPORT CBackGroundSeries : public CChartSeries
{
public:
    CBackGroundSeries();
    ~CBackGroundSeries() override;

    void Draw(QPainter *painter, const CChartStyleOption *style) override;
    int GetType() const override;

    void SetChartNames(const QStringList &names);
    void InsertChartName(int index, const QString &name);
    QStringList GetChartNames() const;

private:
    QStringList m_listNames;
};

} // namespace Tovalin
