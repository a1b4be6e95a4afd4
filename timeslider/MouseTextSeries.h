#pragma once

#include "foundation/Global.h"
#include "timeslider/ChartSeries.h"

#include <QtCore/QString>

namespace Tovalin {

// The time under the pointer, written from the pointer's x.
class TOVALIN_EXPORT CMouseTextSeries : public CChartSeries
{
public:
    CMouseTextSeries();
    ~CMouseTextSeries() override;

    // Leaves a single blank at the old time.
    void Clear() override;
    void Draw(QPainter *painter, const CChartStyleOption *style) override;
    int GetType() const override;

    void SetTimeText(double time, const QString &text);
    QString GetText() const;
    double GetTime() const;
    void SetTextTop(int y);

private:
    QString m_strText;
    double m_dTime = 0.0;
    int m_nTextTop = 10;
};

} // namespace Tovalin
