#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>

namespace Tovalin {

// The top colour laid over the base (alpha compositing); two fully
// transparent colours give transparent black.
TOVALIN_EXPORT QColor ColorOverlap(const QColor &base, const QColor &top);
// (red, green, blue), each 0..255, at opacity 0..1 laid over the base.
// Channels or an opacity outside those ranges give an invalid colour.
TOVALIN_EXPORT QColor ColorOverlap(const QColor &base, int red, int green, int blue, float opacity);

} // namespace Tovalin
