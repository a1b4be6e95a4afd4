#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsEffect>

// Two independent soft shadows under the source, an upper and a lower one,
// each with its own colour, offset and blur radius. Shadow frames hold one
// for its values and draw its shadow (shadowFor) under their panel. The
// blurred layers of the last few shapes, colours and radii are kept, so
// repainting a panel, or showing it again, blurs nothing anew.
class TOVALIN_EXPORT CustomShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit CustomShadowEffect(QObject *parent = nullptr);
    ~CustomShadowEffect() override;

    QRectF boundingRectFor(const QRectF &rect) const override;

    // Drops the kept layers (the theme changed); the next paint blurs anew.
    static void ClearShadowCache();
    static int CachedShadowCount();

    // What draw() lays under source, a pixmap of the source padded to the
    // effective bounding rect: both layers in one image (no device pixel
    // ratio set), its top-left corner at origin relative to the source's, and
    // in hole an opaque part of the source that hides the shadow beneath.
    // Offsets and radii count scale pixels each (the source's device pixel
    // ratio, for a shadow that looks alike at any ratio). Null without blur;
    // from the kept layers when the same shape was blurred before.
    QImage shadowFor(const QPixmap &source, qreal scale, QPoint *origin, QRect *hole) const;

    void setTopOffset(double x, double y);
    void setBottomOffset(double x, double y);
    // Radii up to 2 are widened by half a pixel, so even 0 turns the shadow on.
    void setTopBlurRadius(double radius);
    // Radii below 5 are doubled.
    void setBottomBlurRadius(double radius);
    // Colours take effect at the next repaint; no repaint is requested.
    void setColor(const QColor &color);
    void setBottomColor(const QColor &color);

    double topX() const { return m_dTopX; }
    double topY() const { return m_dTopY; }
    double blurRadius() const { return m_dTopBlurRadius; }
    QColor color() const { return m_colorTop; }
    double bottomX() const { return m_dBottomX; }
    double bottomY() const { return m_dBottomY; }
    double bottomBlurRadius() const { return m_dBottomBlurRadius; }
    QColor bottomColor() const { return m_colorBottom; }

protected:
    void draw(QPainter *painter) override;

private:
    double m_dTopX = 0;
    double m_dTopY = 0;
    double m_dTopBlurRadius = 0;
    QColor m_colorTop = QColor(0, 0, 0, 0);
    QColor m_colorBottom = QColor(0, 0, 0, 0);
    double m_dBottomX = 0;
    double m_dBottomY = 0;
    double m_dBottomBlurRadius = 0;
};
