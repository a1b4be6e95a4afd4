#pragma once

#include "foundation/Global.h"

namespace Tovalin {

// Plain carrier of the calendar grid's header choice.
struct TOVALIN_EXPORT struCalendarData
{
    // HeaderNone removes the header and spacer rows; HeaderDayNames fills the
    // header with day names. Other values keep both rows with empty texts.
    enum HorizontalHeaderFormat { HeaderNone = 0, HeaderDayNames = 1 };
};

} // namespace Tovalin
