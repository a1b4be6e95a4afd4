/*
 * Builds the tool tip property widget without a parent and instantiates its singleton here.
 */
#include "foundation/TipProperty.h"

namespace Tovalin {

CTipProperty::CTipProperty()
    : QWidget(nullptr)
{
}

CTipProperty::~CTipProperty() = default;

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CTipProperty)
