#pragma once

#include "calendar/SingleDateTimeEdit.h"

#include <QtCore/QDateTime>
#include <QtGui/QColor>

namespace Tovalin {

class CComplexCalendarTimePopup;

// A date-time field whose calendar-and-time pop-up hands its date-time over
// on confirm only; the table cells edit date-times with it.
class TOVALIN_EXPORT CDateTimeEdit : public SingleDateTimeEdit
{
    Q_OBJECT
public:
    CDateTimeEdit(const QDate &date, QWidget *parent);
    // An invalid date-time leaves the field's first value.
    CDateTimeEdit(const QDateTime &dateTime, QWidget *parent);
    CDateTimeEdit(const QTime &time, QWidget *parent);
    explicit CDateTimeEdit(QWidget *parent = nullptr);
    ~CDateTimeEdit() override;

    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek GetFirstDayOfWeek() const { return static_cast<Qt::DayOfWeek>(m_firstDayOfWeek); }
    void SetDayMark(const QDate &date, QColor color, bool useInfoColor);
    void RemoveDayMark(const QDate &date);
    void ClearAllDayMark();
    CComplexCalendarTimePopup *GetPopup() const { return m_popup; }

signals:
    void SignalUpdateFirstDayOfWeek();
    void SignalYearMonthChanged(int iYear, int iMonth);

public slots:
    void signalDateTimechanged(QDateTime date);
    void SetSignalDateTime(QDateTime date);

protected:
    void InitPopWidget();
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void ChangeDateTime(QDateTime);

private:
    void showDateTimeCalendar();
    void Init();

    CComplexCalendarTimePopup *m_popup = nullptr;
    int m_firstDayOfWeek = Qt::Sunday;
};

} // namespace Tovalin
