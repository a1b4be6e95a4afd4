#include "itemviews/ItemDataRole.h"

namespace Tovalin {

int RegisterItemDataRoleMetaType()
{
    return qRegisterMetaType<CItemDataRole>("Tovalin::CItemDataRole");
}

namespace {
// Views look the type up by name before any of them is created.
const int itemDataRoleTypeId = RegisterItemDataRoleMetaType();
} // namespace

} // namespace Tovalin
