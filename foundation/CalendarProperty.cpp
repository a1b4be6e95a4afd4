/*
 * Builds the calendar's colour and offset holder as a parentless widget and defines its singleton.
 */
#include "foundation/CalendarProperty.h"

namespace Tovalin {

CCalendarProperty::CCalendarProperty()
    : QWidget(nullptr)
{
}

CCalendarProperty::~CCalendarProperty() = default;

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CCalendarProperty)
