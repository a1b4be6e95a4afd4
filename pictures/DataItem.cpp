#include "pictures/DataItem.h"

namespace Tovalin {

CDataItem::~CDataItem() = default;

} // namespace Tovalin
