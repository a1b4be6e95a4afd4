#pragma once

#include "calendar/SingleDateEdit.h"

#include <QtGui/QColor>

namespace Tovalin {

class CalendarTipsPopWidget;
class CalendarTipsWidget;

// A date field whose pop-up offers named dates beside the month grid; the
// pop-up's confirm hands the date over and closes it.
class TOVALIN_EXPORT CCalendarDayTipsEdit : public SingleDateEdit
{
    Q_OBJECT
public:
    explicit CCalendarDayTipsEdit(QWidget *parent = nullptr);
    CCalendarDayTipsEdit(const QDate &date, QWidget *parent = nullptr);
    ~CCalendarDayTipsEdit() override;

    // Stored for a pop-up made later; an existing one follows at once.
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek GetFirstDayOfWeek() const { return m_firstDayOfWeek; }
    void SetDayMark(const QDate &date, QColor color, bool useInfoColor);
    void RemoveDayMark(const QDate &date);
    void ClearAllDayMark();
    // A known name moves to the new date.
    void SetSkipTip(const QString &name, const QDate &date);
    void DelSkipTip(const QString &name);
    void DelAllSkipTip();
    CalendarTipsPopWidget *GetPopup() const { return m_popup; }

signals:
    void SignalUpdateFirstDayOfWeek();

public slots:
    void SetSignalDate(QDate date);
    void signalDatechanged(QDate date);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool InitPopWidget();
    void showDateCalendar();
    CalendarTipsWidget *tips() const;

    CalendarTipsPopWidget *m_popup = nullptr;
    Qt::DayOfWeek m_firstDayOfWeek = Qt::Sunday;
};

} // namespace Tovalin
