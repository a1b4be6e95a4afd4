/*
 * Paints a calendar cell in order: the owner's hover step when the mouse is over it, the standard
 * item, then the owner's own painting.
 */
#include "calendar/CalendarDelegate.h"

#include "calendar/CalendarWidget.h"

namespace Tovalin {

CCalendarDelegate::CCalendarDelegate(CCalendarWidget *owner)
    : QStyledItemDelegate(owner)
    , m_owner(owner)
{
}

CCalendarDelegate::~CCalendarDelegate() = default;

void CCalendarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    if (copy.state & QStyle::State_MouseOver)
        m_owner->setMouseOver(painter, copy, index);
    // The owner's second step sees no hover state; the base class gets the untouched option.
    copy.state &= ~QStyle::State_MouseOver;
    QStyledItemDelegate::paint(painter, option, index);
    m_owner->paintCell(painter, copy, index);
}

} // namespace Tovalin
