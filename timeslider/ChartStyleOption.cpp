/*
 * Passes its own type and version on, so that qstyleoption_cast can recognise it.
 */
#include "timeslider/ChartStyleOption.h"

namespace Tovalin {

CChartStyleOption::CChartStyleOption()
    : QStyleOption(Version, Type)
{
}

} // namespace Tovalin
