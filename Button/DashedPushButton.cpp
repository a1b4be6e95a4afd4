/*
 * Lets the base class paint the whole button first, then strokes four dashed lines along its edges
 * in the colour for the enabled or disabled state.
 */
#include "Button/DashedPushButton.h"

#include "foundation/StyleProperty.h"

#include <QtGui/QPainter>

namespace Tovalin {

CDashedPushButton::CDashedPushButton(QWidget *parent)
    : CIconTextPushButton(parent)
{
}

void CDashedPushButton::paintEvent(QPaintEvent *event)
{
    // Must come before the painter below is opened: the dashes have to lie on top, and a widget
    // takes one active painter at a time.
    CIconTextPushButton::paintEvent(event);

    QPainter painter(this);
    const QPen previous = painter.pen();
    const CStyleProperty &colours = CStyleProperty::Instance();
    QPen pen(isEnabled() ? colours.m_dashedColorNor : colours.m_dashedColorDis);
    pen.setWidth(1);
    // Dash lengths count in pen widths, so with width 1 a ratio of 2 gives dashes and gaps of 4.
    const qreal dash = 2 * devicePixelRatioF();
    pen.setDashPattern({dash, dash, dash, dash});
    painter.setPen(pen);
    const qreal w = width();
    const qreal h = height();
    painter.drawLine(QPointF(2.0, 0.0), QPointF(w - 2, 0.0));
    painter.drawLine(QPointF(0.5, 1.0), QPointF(0.5, h - 1));
    painter.drawLine(QPointF(w - 1, 2.0), QPointF(w - 1, h - 2));
    painter.drawLine(QPointF(2.0, h - 1), QPointF(w - 2, h - 1));
    painter.setPen(previous);
}

} // namespace Tovalin
