#include "foundation/CustomShadowEffect.h"

#include "foundation/QtPrivateBridge_p.h"

#include <QtCore/QPair>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include <cstring>

namespace {

// One shadow layer: the source stretched by the offset and drawn shifted by it,
// blurred on its alpha and tinted with the colour.
QImage blurShadow(const QPixmap &source, const QSize &size, double dx, double dy, double radius,
                  const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    // The layer is worked in pixels: a source of a higher device pixel ratio
    // would otherwise be drawn at its logical size, a fraction of the layer.
    QPixmap stretched = source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    stretched.setDevicePixelRatio(1);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QPointF(dx, dy), stretched);
    painter.end();

    QImage blurred(size, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(0);
    painter.begin(&blurred);
    Tovalin::QtPrivateBridge::BlurImage(&painter, image, radius, false, true);
    painter.end();

    painter.begin(&blurred);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(blurred.rect(), color);
    painter.end();
    return blurred;
}

// A layer depends on the source only through its alpha channel: a panel
// repainted with other text, or shown again, casts the same shadow.
uint alphaHash(const QPixmap &source)
{
    const QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    constexpr quint64 kPrime = 1099511628211ull;
    constexpr quint64 kAlpha = 0xff000000ff000000ull;
    // Two pixels a word, four independent lanes.
    quint64 lanes[4] = {14695981039346656037ull, 1, 2, 3};
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            for (int lane = 0; lane < 4; ++lane) {
                quint64 pair;
                std::memcpy(&pair, line + x + 2 * lane, sizeof pair);
                lanes[lane] = (lanes[lane] ^ (pair & kAlpha)) * kPrime;
            }
        }
        for (; x < width; ++x)
            lanes[0] = (lanes[0] ^ (line[x] >> 24)) * kPrime;
        lanes[1] = (lanes[1] ^ quint64(y)) * kPrime;
    }
    const quint64 hash = ((lanes[0] * 31 + lanes[1]) * 31 + lanes[2]) * 31 + lanes[3];
    return uint(hash ^ (hash >> 32));
}

// One layer's parameters.
struct Layer
{
    double dx;
    double dy;
    double radius;
    QRgb color;

    bool operator==(const Layer &other) const
    {
        return dx == other.dx && dy == other.dy && radius == other.radius && color == other.color;
    }
};

struct ShadowKey
{
    QSize size;
    qreal ratio;
    uint alpha;
    Layer top;
    Layer bottom;

    bool operator==(const ShadowKey &other) const
    {
        return size == other.size && ratio == other.ratio && alpha == other.alpha && top == other.top
            && bottom == other.bottom;
    }
};

// Both layers composed into one image, and where it goes relative to the
// source's top-left corner.
struct Shadow
{
    QImage image;
    QPoint origin;
    // An opaque part of the source, in its coordinates: the source covers
    // the shadow there, so the shadow need not be drawn under it.
    QRect hole;
};

bool opaque(const QImage &image, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

// The opaque run through the middle row and column, shrunk until all of it
// is opaque (rounded corners); empty for a source without such a middle.
QRect opaqueInterior(const QPixmap &source)
{
    const QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QRect();
    const int midX = image.width() / 2;
    const int midY = image.height() / 2;
    const auto alphaAt = [&](int x, int y) { return qAlpha(reinterpret_cast<const QRgb *>(image.constScanLine(y))[x]); };
    if (alphaAt(midX, midY) != 255)
        return QRect();
    int left = midX, right = midX, top = midY, bottom = midY;
    while (left > 0 && alphaAt(left - 1, midY) == 255)
        --left;
    while (right + 1 < image.width() && alphaAt(right + 1, midY) == 255)
        ++right;
    while (top > 0 && alphaAt(midX, top - 1) == 255)
        --top;
    while (bottom + 1 < image.height() && alphaAt(midX, bottom + 1) == 255)
        ++bottom;
    QRect rect(QPoint(left, top), QPoint(right, bottom));
    for (int inset = 0; inset < 64 && rect.width() > 2 && rect.height() > 2; inset += 2) {
        if (opaque(image, rect))
            return rect;
        rect.adjust(2, 2, -2, -2);
    }
    return QRect();
}

// The last shadows blurred, newest first. Blurring is most of what a shadow
// costs; panels are painted again and again with the same shape.
struct ShadowCache
{
    static constexpr int kShadows = 8;
    QVector<QPair<ShadowKey, Shadow>> shadows;
};

ShadowCache &shadowCache()
{
    static ShadowCache cache;
    return cache;
}

QImage layerImage(const QPixmap &source, const Layer &layer)
{
    const QSize size(int(source.width() + layer.dx), int(source.height() + layer.dy));
    if (size.isEmpty())
        return QImage();
    return blurShadow(source, size, layer.dx, layer.dy, layer.radius, QColor::fromRgba(layer.color));
}

// The upper layer lies on the source's corner, the lower one shifted back by
// its offset; the lower one is drawn over the upper one.
Shadow composeShadow(const QPixmap &source, const Layer &top, const Layer &bottom)
{
    const QImage upper = layerImage(source, top);
    const QImage lower = layerImage(source, bottom);
    const QPoint lowerAt(-int(bottom.dx), -int(bottom.dy));
    QRect area;
    if (!upper.isNull())
        area = QRect(QPoint(0, 0), upper.size());
    if (!lower.isNull())
        area |= QRect(lowerAt, lower.size());
    if (area.isEmpty())
        return Shadow();
    Shadow shadow{QImage(area.size(), QImage::Format_ARGB32_Premultiplied), area.topLeft(),
                  opaqueInterior(source)};
    shadow.image.fill(0);
    QPainter painter(&shadow.image);
    if (!upper.isNull())
        painter.drawImage(-area.topLeft(), upper);
    if (!lower.isNull())
        painter.drawImage(lowerAt - area.topLeft(), lower);
    return shadow;
}

Shadow cachedShadow(const QPixmap &source, const Layer &top, const Layer &bottom)
{
    const ShadowKey key{source.size(), source.devicePixelRatio(), alphaHash(source), top, bottom};
    auto &shadows = shadowCache().shadows;
    for (int i = 0; i < shadows.size(); ++i) {
        if (shadows.at(i).first == key) {
            if (i > 0)
                shadows.move(i, 0);
            return shadows.first().second;
        }
    }
    const Shadow shadow = composeShadow(source, top, bottom);
    shadows.prepend(qMakePair(key, shadow));
    if (shadows.size() > ShadowCache::kShadows)
        shadows.removeLast();
    return shadow;
}

} // namespace

CustomShadowEffect::CustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

CustomShadowEffect::~CustomShadowEffect() = default;

void CustomShadowEffect::ClearShadowCache()
{
    shadowCache().shadows.clear();
}

int CustomShadowEffect::CachedShadowCount()
{
    return shadowCache().shadows.size();
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    const double spread = qMax(m_dTopBlurRadius, m_dBottomBlurRadius);
    const double extent = m_dBottomY + m_dBottomBlurRadius;
    return rect.united(rect.adjusted(-spread, -spread, extent, extent));
}

void CustomShadowEffect::setTopOffset(double x, double y)
{
    m_dTopX = x;
    m_dTopY = y;
    updateBoundingRect();
}

void CustomShadowEffect::setBottomOffset(double x, double y)
{
    m_dBottomX = x;
    m_dBottomY = y;
    updateBoundingRect();
}

void CustomShadowEffect::setTopBlurRadius(double radius)
{
    m_dTopBlurRadius = radius <= 2.0 ? radius + 0.5 : radius;
    updateBoundingRect();
}

void CustomShadowEffect::setBottomBlurRadius(double radius)
{
    m_dBottomBlurRadius = radius < 5.0 ? 2 * radius : radius;
    updateBoundingRect();
}

void CustomShadowEffect::setColor(const QColor &color)
{
    m_colorTop = color;
}

void CustomShadowEffect::setBottomColor(const QColor &color)
{
    m_colorBottom = color;
}

QImage CustomShadowEffect::shadowFor(const QPixmap &source, qreal scale, QPoint *origin, QRect *hole) const
{
    if (source.isNull() || (m_dTopBlurRadius <= 0 && m_dBottomBlurRadius <= 0))
        return QImage();
    const Shadow shadow = cachedShadow(
        source, {m_dTopX * scale, m_dTopY * scale, m_dTopBlurRadius * scale, m_colorTop.rgba()},
        {m_dBottomX * scale, m_dBottomY * scale, m_dBottomBlurRadius * scale, m_colorBottom.rgba()});
    if (origin)
        *origin = shadow.origin;
    if (hole)
        *hole = shadow.hole;
    return shadow.image;
}

void CustomShadowEffect::draw(QPainter *painter)
{
    const QWidget *owner = qobject_cast<const QWidget *>(parent());
    if (owner && !owner->isVisible())
        return;
    if (!painter || !painter->device())
        return;
    if (m_dTopBlurRadius <= 0 && m_dBottomBlurRadius <= 0) {
        drawSource(painter);
        return;
    }

    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;

    const QTransform savedTransform = painter->worldTransform();
    painter->setWorldTransform(QTransform());

    QPoint origin;
    QRect hole;
    const QImage shadow = shadowFor(source, 1, &origin, &hole);
    if (!shadow.isNull()) {
        const QRect area(offset + origin, shadow.size());
        if (hole.isEmpty()) {
            painter->drawImage(area.topLeft(), shadow);
        } else {
            // Blending the shadow under the opaque source would be wasted work.
            painter->save();
            painter->setClipRegion(QRegion(area) - QRegion(hole.translated(offset)), Qt::IntersectClip);
            painter->drawImage(area.topLeft(), shadow);
            painter->restore();
        }
    }
    painter->drawPixmap(offset, source);

    painter->setWorldTransform(savedTransform);
}
