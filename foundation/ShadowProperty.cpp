/*
 * Creates a parentless widget, whose lifetime is tied to no other widget.
 */
#include "foundation/ShadowProperty.h"

namespace Tovalin {

CShadowProperty::CShadowProperty()
    : QWidget(nullptr)
{
}

CShadowProperty::~CShadowProperty() = default;

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CShadowProperty)
