#pragma once

#include "foundation/Global.h"

#include <QtCore/QEvent>

namespace Tovalin {

// A copyable event of type QEvent::User.
class TOVALIN_EXPORT CEvent : public QEvent
{
public:
    CEvent();
    CEvent(const CEvent &other);
    CEvent &operator=(const CEvent &other);
    ~CEvent() override;
};

} // namespace Tovalin
