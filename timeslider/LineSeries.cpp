/*
 * Gives the value lists of the base a type id of their own; drawing does nothing.
 */
#include "timeslider/LineSeries.h"

namespace Tovalin {

CLineSeries::CLineSeries() = default;

CLineSeries::~CLineSeries() = default;

void CLineSeries::Draw(QPainter *painter, const CChartStyleOption *style)
{
    Q_UNUSED(painter)
    Q_UNUSED(style)
}

int CLineSeries::GetType() const
{
    return LineType;
}

} // namespace Tovalin
