#pragma once

#include "foundation/Global.h"

#include <QtCore/QByteArray>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QPixmap>

namespace Tovalin {

// The SVG rendered into a pixmap of size * ratio pixels (fractions cut off),
// stretched over it, carrying the ratio so it paints at the logical size.
// An SVG that cannot be read gives a transparent pixmap.
TOVALIN_EXPORT QPixmap GetSvgImageByDPR(const QByteArray &svg, const QSize &size, double devicePixelRatio);
TOVALIN_EXPORT QPixmap GetSvgImageByDPR(const QString &svgPath, const QSize &size, double devicePixelRatio);

// The SVG with every existing fill-opacity set to opacity and every existing
// fill set to the colour (#rrggbb); attributes are never added.
TOVALIN_EXPORT QByteArray SetSvgimg(const QByteArray &svg, double opacity, const QColor &color);
TOVALIN_EXPORT QByteArray SetSvgimg(const QString &svgPath, double opacity, const QColor &color);

// The SVG with every fill attribute whose text equals the old colour set to
// the new one. The QColor forms compare and write "#rrggbb" (lower case).
TOVALIN_EXPORT QByteArray TransSvgimgColor(const QByteArray &svg, const QColor &oldColor, const QColor &newColor);
TOVALIN_EXPORT QByteArray TransSvgimgColor(const QString &svgPath, const QColor &oldColor, const QColor &newColor);
TOVALIN_EXPORT QByteArray TransSvgimgColor(const QByteArray &svg, const QString &oldColor, const QString &newColor);
TOVALIN_EXPORT QByteArray TransSvgimgColor(const QString &svgPath, const QString &oldColor, const QString &newColor);

// The SVG with every fill-opacity whose text is exactly the old value (as
// QString::number writes it: 1, 0.5) set to the new one.
TOVALIN_EXPORT QByteArray TransSvgimgOpacity(const QByteArray &svg, double oldOpacity, double newOpacity);
TOVALIN_EXPORT QByteArray TransSvgimgOpacity(const QString &svgPath, double oldOpacity, double newOpacity);

// A 24 x 24 icon: the base (its top-left 24 x 24) with the SVG over it.
TOVALIN_EXPORT QPixmap SvgOverlap(const QPixmap &base, const QString &svgPath);
// A 24 x 24 icon: the first SVG with the second over it, both stretched.
TOVALIN_EXPORT QPixmap SvgOverlap(const QString &baseSvgPath, const QString &topSvgPath);

// The image at path as a pixmap, kept in QPixmapCache under the path; a
// file that cannot be read gives a null pixmap and is tried again next time.
TOVALIN_EXPORT QPixmap QStringCovertPixmap(const QString &imagePath);

// The scale step of animated GIFs for the screen's logical dpi: 1, 3 or 4.
TOVALIN_EXPORT int GetGifScale();
// The same step for a given logical dpi.
TOVALIN_EXPORT int GetGifScaleForDpi(double logicalDpi);

} // namespace Tovalin
