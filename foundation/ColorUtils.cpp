/*
 * Blends two colours by source-over compositing. Both ColorOverlap overloads end in overlap, which
 * computes with alphas from 0 to 1 and turns the results back into 0..255 channels through
 * toChannel.
 */
#include "foundation/ColorUtils.h"

#include <cmath>

namespace Tovalin {

namespace {

float unitAlpha(int alpha)
{
    return float(alpha / 255.0);
}

// Rounds half away from zero; false for what no channel can hold.
bool toChannel(float value, int *channel)
{
    const float rounded = std::round(value);
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(rounded >= 0.0f && rounded <= 255.0f))
        return false;
    *channel = int(rounded);
    return true;
}

QColor overlap(const QColor &base, int red, int green, int blue, float a2)
{
    const float a1 = unitAlpha(base.alpha());
    const float a = a2 + a1 - a2 * a1;
    QColor result;
    // Both colours are fully transparent; mix would divide by zero.
    if (a == 0.0f) {
        result.setRgb(0, 0, 0, 0);
        return result;
    }
    // White at 0.5 over opaque black: a is 1, so each channel is 255 * 0.5 = 127.5, rounded to
    // 128.
    const auto mix = [&](int top, int under) { return (top * a2 + under * a1 * (1.0f - a2)) / a; };
    int channels[4];
    if (!toChannel(mix(red, base.red()), &channels[0]) || !toChannel(mix(green, base.green()), &channels[1])
        || !toChannel(mix(blue, base.blue()), &channels[2])
        || !toChannel((1.0f - (1.0f - a1) * (1.0f - a2)) * 255.0f, &channels[3]))
        return QColor();
    result.setRgb(channels[0], channels[1], channels[2], channels[3]);
    return result;
}

bool isChannel(int value)
{
    return value >= 0 && value <= 255;
}

} // namespace

QColor ColorOverlap(const QColor &base, const QColor &top)
{
    return overlap(base, top.red(), top.green(), top.blue(), unitAlpha(top.alpha()));
}

QColor ColorOverlap(const QColor &base, int red, int green, int blue, float opacity)
{
    // The negated opacity test also refuses NaN.
    if (!isChannel(red) || !isChannel(green) || !isChannel(blue) || !(opacity >= 0.0f && opacity <= 1.0f))
        return QColor();
    return overlap(base, red, green, blue, opacity);
}

} // namespace Tovalin
