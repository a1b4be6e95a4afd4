#pragma once

#include <QtGui/QColor>

namespace Tovalin {
namespace ThemeColorMix {

// The top colour laid over the base (alpha compositing in single precision).
QColor Overlap(const QColor &base, const QColor &top);
// (red, green, blue) at the given opacity laid over the base.
QColor Overlap(const QColor &base, int red, int green, int blue, float opacity);

} // namespace ThemeColorMix
} // namespace Tovalin
