/*
 * Replaces the drop indicator of item views and widens one metric, leaving the rest to the base
 * style. The height of the option's rectangle decides the indicator's shape: a frame when
 * positive, a line otherwise. The colour is read from the property singleton at each paint, so a
 * new theme value shows at the next one.
 */
#include "foundation/ViewItemProxyStyle.h"

#include "foundation/ViewItemProperty.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidget>

namespace Tovalin {

namespace {

// Dropping onto an item: a rounded frame across the whole row of the view.
void drawItemDrop(QPainter *painter, const QRect &rect, const QWidget *widget)
{
    QRect row = rect;
    if (widget) {
        row.setLeft(widget->rect().left());
        row.setWidth(widget->rect().width());
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The 2-pixel pen straddles the outline, so the inset of 1 keeps the stroke inside the row.
    painter->drawRoundedRect(row.adjusted(1, 1, -1, -1), 1.0, 1.0, Qt::AbsoluteSize);
}

// Dropping between items: a line with a small circle where reading starts.
void drawBetweenDrop(QPainter *painter, const QRect &rect, Qt::LayoutDirection direction)
{
    const int circleRadius = 3;
    const int gap = 5;
    if (direction == Qt::RightToLeft) {
        painter->drawEllipse(rect.topRight(), circleRadius, circleRadius);
        // The line stops 5 pixels from the circle's centre, clear of its radius of 3, as the
        // circle is not filled.
        painter->drawLine(rect.topLeft(), rect.topRight() - QPoint(gap, 0));
    } else {
        painter->drawEllipse(rect.topLeft(), circleRadius, circleRadius);
        painter->drawLine(rect.topLeft() + QPoint(gap, 0), rect.topRight());
    }
}

} // namespace

ViewItemProxyStyle::~ViewItemProxyStyle() = default;

void ViewItemProxyStyle::setCheckOffset(int offset)
{
    m_nCheckOffset = offset;
}

void ViewItemProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                       QPainter *painter, const QWidget *widget) const
{
    // save() and option->rect below need both pointers.
    if (!painter || !option) {
        FrameFoucsProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Pen, brush and antialiasing set below must not leak into what the view paints next.
    painter->save();
    // A null rectangle has neither width nor height; a between-items line still has width, so it
    // passes.
    if (element == PE_IndicatorItemViewItemDrop && !option->rect.isNull()) {
        painter->setPen(QPen(CViewItemProperty::Instance().m_dropLineColor, 2));
        painter->setBrush(Qt::NoBrush);
        if (option->rect.height() > 0) {
            drawItemDrop(painter, option->rect, widget);
        } else {
            // Without a widget the option carries the direction of its painter.
            const Qt::LayoutDirection direction =
                widget ? widget->layoutDirection() : option->direction;
            drawBetweenDrop(painter, option->rect, direction);
        }
    } else {
        FrameFoucsProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    painter->restore();
}

int ViewItemProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                    const QWidget *widget) const
{
    const int value = FrameFoucsProxyStyle::pixelMetric(metric, option, widget);
    // Only the width grows: a base value of 13 with an offset of 4 gives 17.
    return metric == PM_IndicatorWidth ? value + m_nCheckOffset : value;
}

} // namespace Tovalin
