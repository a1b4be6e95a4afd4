#include "foundation/DropProperty.h"

namespace Tovalin {

CDropProperty::CDropProperty()
    : QWidget(nullptr)
{
}

CDropProperty::~CDropProperty() = default;

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CDropProperty)
