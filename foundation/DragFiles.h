#pragma once

#include "foundation/Global.h"

#include <QtCore/QStringList>

class QMimeData;

namespace Tovalin {

// The local paths of the dragged URLs, in order; URLs that are no local
// files are left out. A null pointer gives an empty list.
TOVALIN_EXPORT QStringList GetDragFiles(const QMimeData *mimeData);

} // namespace Tovalin
