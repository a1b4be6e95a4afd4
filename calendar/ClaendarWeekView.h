#pragma once

#include "calendar/CalendarView.h"

namespace Tovalin {

// A month grid that selects whole weeks with the standard mouse handling.
class TOVALIN_EXPORT CClaendarWeekView : public CCalendarView
{
    Q_OBJECT
public:
    explicit CClaendarWeekView(QWidget *parent = nullptr);
    ~CClaendarWeekView() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
};

} // namespace Tovalin
