#include "foundation/TableProperty.h"

namespace Tovalin {

CTableProperty::CTableProperty()
    : QWidget(nullptr)
{
}

CTableProperty::~CTableProperty() = default;

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CTableProperty)
