#include "foundation/TabBarProperty.h"

namespace Tovalin {

CTabBarProperty::CTabBarProperty()
    : QWidget(nullptr)
{
}

CTabBarProperty::~CTabBarProperty() = default;

} // namespace Tovalin

TOVALIN_DEFINE_SINGLETON(Tovalin::CTabBarProperty)
