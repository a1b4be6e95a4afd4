/*
 * Keeps a dynamic property in step with the pointer entering and leaving the bar, and polishes the
 * bar again each time so that style sheet rules notice.
 */
#include "widgets/ScrollBar.h"

#include <QtCore/QVariant>
#include <QtWidgets/QStyle>

namespace Tovalin {

CScrollBar::CScrollBar(QWidget *parent)
    : QScrollBar(parent)
{
}

CScrollBar::CScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
}

CScrollBar::~CScrollBar() = default;

void CScrollBar::enterEvent(QEvent *event)
{
    QScrollBar::enterEvent(event);
    // Only marking depends on the state; leaving clears the mark unconditionally, even if the bar
    // was disabled meanwhile.
    if (isEnabled() && isVisible())
        setHoverMark(true);
}

void CScrollBar::leaveEvent(QEvent *event)
{
    QScrollBar::leaveEvent(event);
    setHoverMark(false);
}

void CScrollBar::setHoverMark(bool hovered)
{
    setProperty("ZelIsHover", QVariant(hovered));
    // Property selectors are matched at polish time only.
    style()->unpolish(this);
    style()->polish(this);
}

} // namespace Tovalin
