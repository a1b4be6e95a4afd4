#pragma once

#include <QtCore/QByteArray>

namespace Tovalin {
namespace Test {

// Sets TZ for the scope and restores the zone before it.
class ZoneScope
{
public:
    explicit ZoneScope(const char *zone);
    ~ZoneScope();
    ZoneScope(const ZoneScope &) = delete;
    ZoneScope &operator=(const ZoneScope &) = delete;

private:
    QByteArray m_previous;
    bool m_hadZone;
};

} // namespace Test
} // namespace Tovalin
