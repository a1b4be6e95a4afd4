/*
 * Blends one colour over another: both overloads reduce the top layer to channels plus an opacity
 * from 0 to 1 and share one compositing function.
 */
#include "foundation/ThemeColorMix.h"

namespace Tovalin {
namespace ThemeColorMix {

namespace {

QColor compose(const QColor &base, float topRed, float topGreen, float topBlue, float a2)
{
    const float a1 = float(base.alpha() / 255.0);
    const float a = a2 + a1 - a2 * a1;
    // Two fully transparent layers would otherwise divide by zero below.
    if (a == 0.0f)
        return QColor(0, 0, 0, 0);
    // Weighted by coverage: 200 at opacity 0.5 gives 100 over opaque 0, but stays 200 over a
    // transparent base.
    auto channel = [&](float top, int below) { return qRound((top * a2 + below * a1 * (1 - a2)) / a); };
    QColor result;
    result.setRgb(channel(topRed, base.red()), channel(topGreen, base.green()), channel(topBlue, base.blue()),
                  qRound((1 - (1 - a1) * (1 - a2)) * 255));
    return result;
}

} // namespace

QColor Overlap(const QColor &base, const QColor &top)
{
    return compose(base, top.red(), top.green(), top.blue(), float(top.alpha() / 255.0));
}

QColor Overlap(const QColor &base, int red, int green, int blue, float opacity)
{
    return compose(base, red, green, blue, opacity);
}

} // namespace ThemeColorMix
} // namespace Tovalin
