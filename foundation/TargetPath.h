#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>

namespace Tovalin {

// The program's folder followed by "/".
TOVALIN_EXPORT QString GetTargetPath();
TOVALIN_EXPORT QString GetResources();
// A relative path put below the program's folder; any other path unchanged.
TOVALIN_EXPORT QString GetTargetPathFile(const QString &path);

} // namespace Tovalin
