#include "widgets/ToolTipShadowDrawDelegate.h"

#include "widgets/ToolLabel.h"
#include "widgets/ToolTip.h"

#include <QtGui/QPainter>

namespace Tovalin {

CToolTipShadowDrawDelegate::CToolTipShadowDrawDelegate(QObject *parent)
    : CShadowDrawDelegate(parent)
    , m_direction(CToolTip::AboveCenter)
{
}

CToolTipShadowDrawDelegate::~CToolTipShadowDrawDelegate() = default;

void CToolTipShadowDrawDelegate::setDirection(int direction)
{
    m_direction = direction;
}

int CToolTipShadowDrawDelegate::direction() const
{
    return m_direction;
}

void CToolTipShadowDrawDelegate::draw(QPainter *painter, const QRect &rect)
{
    Q_UNUSED(rect)
    auto *tip = qobject_cast<CToolLabel *>(parent());
    if (!painter || !tip)
        return;
    tip->paintBubble(painter, m_direction);
}

} // namespace Tovalin
