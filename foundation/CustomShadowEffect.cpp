#include "foundation/CustomShadowEffect.h"

#include "foundation/QtPrivateBridge.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

namespace {

// One shadow layer: the source stretched by the offset and drawn shifted by it,
// blurred on its alpha and tinted with the colour.
QImage shadowImage(const QPixmap &source, double dx, double dy, double radius, const QColor &color)
{
    const QSize size(int(source.width() + dx), int(source.height() + dy));
    if (size.isEmpty())
        return QImage();

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QPointF(dx, dy),
                       source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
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

} // namespace

CustomShadowEffect::CustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

CustomShadowEffect::~CustomShadowEffect() = default;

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

    const QImage top = shadowImage(source, m_dTopX, m_dTopY, m_dTopBlurRadius, m_colorTop);
    const QImage bottom =
        shadowImage(source, m_dBottomX, m_dBottomY, m_dBottomBlurRadius, m_colorBottom);
    painter->drawImage(offset, top);
    painter->drawImage(offset - QPoint(int(m_dBottomX), int(m_dBottomY)), bottom);
    painter->drawPixmap(offset, source);

    painter->setWorldTransform(savedTransform);
}
