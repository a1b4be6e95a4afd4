// Internal header: not installed, not part of the library's interface.
#pragma once

// The one place of the library that reaches into Qt's private API: the CSS
// border drawing of Qt's style sheets and the blur behind Qt's graphics
// effects. Everything else calls these wrappers and never includes a private
// header. Not exported: library-internal.

#include <QtCore/QRect>
#include <QtCore/QtGlobal>

class QColor;
class QImage;
class QPainter;

namespace Tovalin {
namespace QtPrivateBridge {

// Values of Qt's CSS border styles, as style-sheet borders name them.
enum CssBorderStyle {
    CssBorderNone = 1,
    CssBorderDotted = 2,
    CssBorderDashed = 3,
    CssBorderSolid = 4,
    CssBorderOutset = 11
};

// Draws a border of equal sides and corners along rect with the CSS border
// routine: style is one of Qt's CSS border styles (an unknown value draws
// solid), negative widths and radii count as 0. Antialiasing is switched on
// for the drawing and restored afterwards. Nothing happens without a painter.
void PaintCssBorder(QPainter *painter, const QRect &rect, int width, int radius,
                    const QColor &color, int style);

// Blurs image (premultiplied ARGB) with Qt's exponential blur and, with a
// painter, draws the result through it. alphaOnly blurs only the alpha channel.
void BlurImage(QPainter *painter, QImage &image, qreal radius, bool quality, bool alphaOnly);

} // namespace QtPrivateBridge
} // namespace Tovalin
