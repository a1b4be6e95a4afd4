/*
 * Constructs the property widget without a parent, so no other widget owns it.
 */
#include "foundation/MessageProperty.h"

namespace Tovalin {

CMessageProperty::CMessageProperty()
    : QWidget(nullptr)
{
}

CMessageProperty::~CMessageProperty() = default;

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CMessageProperty)
