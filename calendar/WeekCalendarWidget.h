#pragma once

#include "calendar/CalendarWidget.h"

namespace Tovalin {

// The month calendar under its own class name, for panels that pick whole
// weeks; it paints exactly as the month calendar.
class TOVALIN_EXPORT CWeekCalendarWidget : public CCalendarWidget
{
    Q_OBJECT
public:
    explicit CWeekCalendarWidget(QWidget *parent = nullptr);
    ~CWeekCalendarWidget() override;

    void paintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace Tovalin
