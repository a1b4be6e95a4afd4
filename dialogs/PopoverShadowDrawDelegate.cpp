/*
 * Fills a popover's body and arrow with one colour on the caller's painter, asking the parent
 * popover for fresh outlines at each draw so that they match its current size and direction.
 */
#include "dialogs/PopoverShadowDrawDelegate.h"

#include "dialogs/PopoverDialog.h"

#include <QtGui/QPainter>

namespace Tovalin {

CPopoverShadowDrawDelegate::CPopoverShadowDrawDelegate(QObject *parent, const QColor &color)
    : CShadowDrawDelegate(parent)
    , m_color(color)
{
}

CPopoverShadowDrawDelegate::~CPopoverShadowDrawDelegate() = default;

void CPopoverShadowDrawDelegate::setColor(const QColor &color)
{
    m_color = color;
}

QColor CPopoverShadowDrawDelegate::color() const
{
    return m_color;
}

void CPopoverShadowDrawDelegate::draw(QPainter *painter, const QRect &)
{
    auto *popover = qobject_cast<CPopoverDialog *>(parent());
    if (!popover || !painter)
        return;
    // Save and restore keep the antialiasing hint from leaking into the caller's later drawing.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(popover->getRectanglePath(), m_color);
    painter->fillPath(popover->getTrianglePath(), m_color);
    painter->restore();
}

} // namespace Tovalin
