/*
 * Builds the breadcrumb colour holder as a parentless widget and defines its singleton.
 */
#include "foundation/CrumbProperty.h"

namespace Tovalin {

CCrumbProperty::CCrumbProperty()
    : QWidget(nullptr)
{
}

CCrumbProperty::~CCrumbProperty() = default;

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CCrumbProperty)
