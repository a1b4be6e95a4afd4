/*
 * Builds the anchor colour holder as a parentless widget and defines its singleton.
 */
#include "foundation/AnchorProperty.h"

namespace Tovalin {

CAnchorProperty::CAnchorProperty()
    : QWidget(nullptr)
{
}

CAnchorProperty::~CAnchorProperty() = default;

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CAnchorProperty)
