#pragma once

#include "calendar/CalendarPopupFrame.h"
#include "foundation/Global.h"

#include <QtCore/QDate>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tovalin {

class CCalendarTimeWidget;
class CShadowWidget;

// A month grid alone as a pop-up window under its field. A click on a day
// reports it and closes the pop-up; hiding without a pick since the last
// Escape hands back the date the field gave last.
class TOVALIN_EXPORT CCalendarTimePopup : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShow WRITE setShadowIsShow DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit CCalendarTimePopup(QWidget *parent = nullptr);
    ~CCalendarTimePopup() override;

    void SetCalendarWidget(CCalendarTimeWidget *panel);
    CCalendarTimeWidget *GetCalendarTimeWidget() const { return m_panel; }
    void SetDate(const QDate &date);
    QDate GetSelectedDate() const;
    void SetDateRange(const QDate &min, const QDate &max);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    void SetDayMarkColor(const QDate &date, QColor color, bool useInfoColor);
    void RemoveDayMark(const QDate &date);
    void ClearAllDayMark();
    void ClearSelectedDate();

    int shadowIsShow() const;
    void setShadowIsShow(int show);
    CShadowWidget *shadowWidget() const;

signals:
    void activated(QDate date);
    void newDateSelected(QDate newDate);
    void hidingCalendar(QDate oldDate);
    void resetButton();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void dateSelected(QDate date);
    void dateSelectionChanged();

private:
    CCalendarTimeWidget *m_panel = nullptr;
    CCalendarPopupFrame m_frame;
    QDate m_oldDate;
    bool m_dateChosen = false;
};

} // namespace Tovalin
