#include "foundation/QtPrivateBridge_p.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/private/qcssutil_p.h>

#include <QtCore/QDebug>

// Exported by QtWidgets without a public header.
Q_DECL_IMPORT void qt_blurImage(QPainter *p, QImage &blurImage, qreal radius, bool quality,
                                bool alphaOnly, int transposed = 0);

namespace Tovalin {
namespace QtPrivateBridge {

namespace {

QCss::BorderStyle toCssStyle(int style)
{
    if (style < QCss::BorderStyle_None || style > QCss::BorderStyle_Outset) {
        qWarning() << "QtPrivateBridge::PaintCssBorder: unknown border style" << style
                   << "drawn solid";
        return QCss::BorderStyle_Solid;
    }
    return static_cast<QCss::BorderStyle>(style);
}

} // namespace

void PaintCssBorder(QPainter *painter, const QRect &rect, int width, int radius,
                    const QColor &color, int style)
{
    if (!painter)
        return;
    const QCss::BorderStyle cssStyle = toCssStyle(style);
    const QCss::BorderStyle styles[4] = {cssStyle, cssStyle, cssStyle, cssStyle};
    const int w = qMax(0, width);
    const int widths[4] = {w, w, w, w};
    const QBrush brush(color, Qt::SolidPattern);
    const QBrush brushes[4] = {brush, brush, brush, brush};
    const int r = qMax(0, radius);
    const QSize corner(r, r);
    const QSize radii[4] = {corner, corner, corner, corner};

    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, true);
    qDrawBorder(painter, rect, styles, widths, brushes, radii);
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
}

void BlurImage(QPainter *painter, QImage &image, qreal radius, bool quality, bool alphaOnly)
{
    if (image.isNull())
        return;
    qt_blurImage(painter, image, radius, quality, alphaOnly);
}

} // namespace QtPrivateBridge
} // namespace Tovalin
