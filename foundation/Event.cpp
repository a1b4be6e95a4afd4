#include "foundation/Event.h"

namespace Tovalin {

CEvent::CEvent()
    : QEvent(QEvent::User)
{
}

CEvent::CEvent(const CEvent &other) = default;

CEvent &CEvent::operator=(const CEvent &other) = default;

CEvent::~CEvent() = default;

} // namespace Tovalin
