/*
 * Builds the widget without a parent, so no parent widget deletes it.
 */
#include "foundation/SearchProperty.h"

namespace Tovalin {

CSearchProperty::CSearchProperty()
    : QWidget(nullptr)
{
}

CSearchProperty::~CSearchProperty() = default;

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CSearchProperty)
