#include "foundation/SvgUtils.h"

#include <QtCore/QFile>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QWidget>
#include <QtXml/QDomDocument>

namespace Tovalin {

namespace {

const int kOverlapSide = 24;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString opacityText(double opacity)
{
    return QString::number(opacity, 'g', 6);
}

// Visits the element and then its element descendants in document order.
// Iterative, so that a deeply nested document cannot exhaust the stack.
template <typename Visit>
void walkElements(QDomElement &root, Visit visit)
{
    QVector<QDomElement> pending{root};
    while (!pending.isEmpty()) {
        QDomElement element = pending.takeLast();
        visit(element);
        for (QDomNode child = element.lastChild(); !child.isNull(); child = child.previousSibling()) {
            if (child.isElement())
                pending.append(child.toElement());
        }
    }
}

// Sets the attribute wherever the element or a descendant already has it.
void SetAttributeRecursively(QDomElement &element, const QString &name, const QString &value)
{
    walkElements(element, [&](QDomElement &e) {
        if (e.hasAttribute(name))
            e.setAttribute(name, value);
    });
}

// Sets the attribute to newValue wherever its text equals oldValue exactly.
void ReplaceAttributeRecursively(QDomElement &element, const QString &name, const QString &oldValue,
                                 const QString &newValue)
{
    walkElements(element, [&](QDomElement &e) {
        if (e.hasAttribute(name) && e.attribute(name) == oldValue)
            e.setAttribute(name, newValue);
    });
}

template <typename Edit>
QByteArray rewriteSvg(const QByteArray &svg, Edit edit)
{
    QDomDocument document;
    document.setContent(svg);
    QDomElement root = document.documentElement();
    if (!root.isNull())
        edit(root);
    return document.toByteArray(1);
}

QPixmap transparentPixmap(const QSize &pixels)
{
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void renderOver(QPixmap &pixmap, QSvgRenderer &renderer)
{
    if (pixmap.isNull() || !renderer.isValid())
        return;
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, pixmap.width(), pixmap.height()));
}

template <typename Source>
QPixmap renderSvg(const Source &source, const QSize &size, double devicePixelRatio)
{
    // Cut off, not rounded: 15 x 15 at 1.25 is 18 x 18.
    QPixmap pixmap = transparentPixmap(QSize(int(size.width() * devicePixelRatio), int(size.height() * devicePixelRatio)));
    QSvgRenderer renderer;
    renderer.load(source);
    renderOver(pixmap, renderer);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

void renderFileOver(QPixmap &pixmap, const QString &svgPath)
{
    QSvgRenderer renderer;
    renderer.load(svgPath);
    renderOver(pixmap, renderer);
}

} // namespace

QPixmap GetSvgImageByDPR(const QByteArray &svg, const QSize &size, double devicePixelRatio)
{
    return renderSvg(svg, size, devicePixelRatio);
}

QPixmap GetSvgImageByDPR(const QString &svgPath, const QSize &size, double devicePixelRatio)
{
    return renderSvg(svgPath, size, devicePixelRatio);
}

QByteArray SetSvgimg(const QByteArray &svg, double opacity, const QColor &color)
{
    return rewriteSvg(svg, [&](QDomElement &root) {
        SetAttributeRecursively(root, QStringLiteral("fill-opacity"), opacityText(opacity));
        SetAttributeRecursively(root, QStringLiteral("fill"), color.name());
    });
}

QByteArray SetSvgimg(const QString &svgPath, double opacity, const QColor &color)
{
    return SetSvgimg(readFile(svgPath), opacity, color);
}

QByteArray TransSvgimgColor(const QByteArray &svg, const QString &oldColor, const QString &newColor)
{
    return rewriteSvg(svg, [&](QDomElement &root) {
        ReplaceAttributeRecursively(root, QStringLiteral("fill"), oldColor, newColor);
    });
}

QByteArray TransSvgimgColor(const QString &svgPath, const QString &oldColor, const QString &newColor)
{
    return TransSvgimgColor(readFile(svgPath), oldColor, newColor);
}

QByteArray TransSvgimgColor(const QByteArray &svg, const QColor &oldColor, const QColor &newColor)
{
    return TransSvgimgColor(svg, oldColor.name(), newColor.name());
}

QByteArray TransSvgimgColor(const QString &svgPath, const QColor &oldColor, const QColor &newColor)
{
    return TransSvgimgColor(readFile(svgPath), oldColor.name(), newColor.name());
}

QByteArray TransSvgimgOpacity(const QByteArray &svg, double oldOpacity, double newOpacity)
{
    return rewriteSvg(svg, [&](QDomElement &root) {
        ReplaceAttributeRecursively(root, QStringLiteral("fill-opacity"), opacityText(oldOpacity), opacityText(newOpacity));
    });
}

QByteArray TransSvgimgOpacity(const QString &svgPath, double oldOpacity, double newOpacity)
{
    return TransSvgimgOpacity(readFile(svgPath), oldOpacity, newOpacity);
}

QPixmap SvgOverlap(const QPixmap &base, const QString &svgPath)
{
    QPixmap pixmap = transparentPixmap(QSize(kOverlapSide, kOverlapSide));
    if (!base.isNull()) {
        QPainter painter(&pixmap);
        painter.drawImage(0, 0, base.toImage());
    }
    renderFileOver(pixmap, svgPath);
    return pixmap;
}

QPixmap SvgOverlap(const QString &baseSvgPath, const QString &topSvgPath)
{
    QPixmap pixmap = transparentPixmap(QSize(kOverlapSide, kOverlapSide));
    renderFileOver(pixmap, baseSvgPath);
    renderFileOver(pixmap, topSvgPath);
    return pixmap;
}

QPixmap QStringCovertPixmap(const QString &imagePath)
{
    QPixmap pixmap;
    if (QPixmapCache::find(imagePath, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(QImage(imagePath), Qt::OrderedDither | Qt::OrderedAlphaDither);
    if (!pixmap.isNull())
        QPixmapCache::insert(imagePath, pixmap);
    return pixmap;
}

int GetGifScaleForDpi(double logicalDpi)
{
    const double ratio = logicalDpi / 96.0;
    if (ratio <= 2.0)
        return 1;
    if (ratio <= 3.0)
        return 3;
    return 4;
}

int GetGifScale()
{
    QWidget probe;
    return GetGifScaleForDpi(probe.logicalDpiX());
}

} // namespace Tovalin
