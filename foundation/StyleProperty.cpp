/*
 * Constructs the widget parentless, so it belongs to no widget tree.
 */
#include "foundation/StyleProperty.h"

namespace Tovalin {

CStyleProperty::CStyleProperty()
    : QWidget(nullptr)
{
}

CStyleProperty::~CStyleProperty() = default;

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CStyleProperty)
