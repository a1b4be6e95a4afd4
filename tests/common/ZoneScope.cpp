/*
 * Changes the process's TZ variable and calls tzset so that the C library takes up the new zone.
 */
#include "common/ZoneScope.h"

#include <QtCore/QtGlobal>

#include <ctime>

namespace Tovalin {
namespace Test {

ZoneScope::ZoneScope(const char *zone)
    : m_previous(qgetenv("TZ"))
    , m_hadZone(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", zone);
    tzset();
}

ZoneScope::~ZoneScope()
{
    // An unset TZ is not the same as an empty one.
    if (m_hadZone)
        qputenv("TZ", m_previous);
    else
        qunsetenv("TZ");
    tzset();
}

} // namespace Test
} // namespace Tovalin
