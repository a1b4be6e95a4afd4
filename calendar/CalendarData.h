#pragma once

#include "foundation/Global.h"

namespace Tovalin {

// Plain carrier of the calendar grid's header choice.
struct TOVALIN_EXPORT struCalendarData
{
    // HeaderNone removes the header and spacer rows; HeaderDayNames fills the
    // header with day names. Other values keep both rows with empty texts
    // (the fixed underlying type makes them valid values).
    enum HorizontalHeaderFormat : int { HeaderNone = 0, HeaderDayNames = 1 };
};

} // namespace Tovalin
