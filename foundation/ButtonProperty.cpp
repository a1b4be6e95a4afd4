/*
 * Builds the link button colour holder as a parentless widget and defines its singleton.
 */
#include "foundation/ButtonProperty.h"

namespace Tovalin {

CButtonProperty::CButtonProperty()
    : QWidget(nullptr)
{
}

CButtonProperty::~CButtonProperty() = default;

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CButtonProperty)
