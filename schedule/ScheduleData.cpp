/*
 * Compares segments by start, end and type, times to the millisecond.
 */
#include "schedule/ScheduleData.h"

namespace Tovalin {

bool ScheduleData::operator==(const ScheduleData &other) const
{
    return start == other.start && end == other.end && type == other.type;
}

} // namespace Tovalin
