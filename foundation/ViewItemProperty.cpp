/*
 * Builds the list-row property widget without a parent and instantiates its singleton here.
 */
#include "foundation/ViewItemProperty.h"

namespace Tovalin {

CViewItemProperty::CViewItemProperty()
    : QWidget(nullptr)
{
}

CViewItemProperty::~CViewItemProperty() = default;

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CViewItemProperty)
