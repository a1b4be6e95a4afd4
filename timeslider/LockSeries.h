#pragma once

#include "foundation/Global.h"
#include "timeslider/TagSeries.h"

namespace Tovalin {

// Lock icons, larger than tags; an icon that would overlap the last drawn
// one is left out and cannot be hit.
class TOVALIN_EXPORT CLockSeries : public CTagSeries
{
public:
    CLockSeries();
    ~CLockSeries() override;

    void Draw(QPainter *painter, const CChartStyleOption *style) override;
    int GetType() const override;
};

} // namespace Tovalin
