/*
 * Forwards construction and cell painting unchanged to CCalendarWidget, so the subclass brings a
 * class name of its own and no new behaviour.
 */
#include "calendar/WeekCalendarWidget.h"

namespace Tovalin {

CWeekCalendarWidget::CWeekCalendarWidget(QWidget *parent)
    : CCalendarWidget(parent)
{
}

CWeekCalendarWidget::~CWeekCalendarWidget() = default;

void CWeekCalendarWidget::paintCell(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    CCalendarWidget::paintCell(painter, option, index);
}

} // namespace Tovalin
