#pragma once

#include "calendar/RangeDateEdit.h"

#include <QtCore/QDateTime>

namespace Tovalin {

class CCalendarDatePopup;

// A read-only begin/end date field that always holds one whole week,
// Sunday to Saturday, picked in the week pop-up.
class TOVALIN_EXPORT CRangeDateLineEdit : public RangeDateEdit
{
    Q_OBJECT
public:
    explicit CRangeDateLineEdit(QWidget *parent = nullptr);
    ~CRangeDateLineEdit() override;

    // The Sunday-to-Saturday week holding the date.
    static void WeekOf(const QDate &date, QDate &start, QDate &end);

    void SetDateRange(const QDateTime &date);
    void GetDateRange(QDateTime &begin, QDateTime &end) const;
    // Reports this week, begun on the first day of the week; the editors
    // stay as they are.
    void FisrtInitRangeTime();
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek GetFirstDayOfWeek() const { return static_cast<Qt::DayOfWeek>(m_firstDayOfWeek); }
    void SetDayMark(const QDate &date);
    void RemoveDayMark(const QDate &date);
    void ClearAllDayMark();
    CCalendarDatePopup *GetPopup() const { return m_popup; }

signals:
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    void SignalDateSelFinished();
    void SignalUpdateFirstDayOfWeek();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void OnShowCalendar();
    void OnDateChanged(QDateTime dtBegin);

private:
    void InitPopWidget();

    CCalendarDatePopup *m_popup = nullptr;
    QDateTime m_begin;
    QDateTime m_end;
    QDateTime m_current;
    int m_firstDayOfWeek = Qt::Sunday;
};

} // namespace Tovalin
