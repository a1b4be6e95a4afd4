#pragma once

#include "calendar/BeginEndCalendarWidget.h"
#include "calendar/RangeDateTimeEdit.h"

#include <QtGui/QColor>

namespace Tovalin {

class CBeginEndCalendarTimePopup;

// A begin/end date-time field whose begin and end calendar pop-up hands
// its range over on confirm. A range the host hands in for showing is
// refused, with a tip, when it leaves the limits set by SetMinMaxTime.
class TOVALIN_EXPORT CRangeDateTimeEdit : public RangeDateTimeEdit
{
    Q_OBJECT
public:
    explicit CRangeDateTimeEdit(QWidget *parent = nullptr);
    ~CRangeDateTimeEdit() override;

    void SetDateTimeRange(const QDateTime &begin, const QDateTime &end);
    // What the editors hold, typed or not.
    void GetDateTimeRange(QDateTime &begin, QDateTime &end) const;
    // Limits for SetDateTimeRangeShow only; they cannot be lifted.
    void SetMinMaxTime(QDateTime &min, QDateTime &max);
    // Shows the range as the field's text; the editors stay as they are.
    void SetDateTimeRangeShow(const QDateTime &begin, const QDateTime &end);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek GetFirstDayOfWeek() const { return static_cast<Qt::DayOfWeek>(m_firstDayOfWeek); }
    void SetSkipFlag(CBeginEndCalendarWidget::SkipInterfaceFlags flags);
    void SetSkipTip(const QString &name, const QDateTime &begin, const QDateTime &end);
    void DelSkipTip(const QString &name);
    void DelAllSkipTip();
    void SetBeginDayMark(const QDate &date, QColor color, bool useInfoColor);
    void SetEndDayMark(const QDate &date, QColor color, bool useInfoColor);
    void RemoveBeginDayMark(const QDate &date);
    void RemoveEndDayMark(const QDate &date);
    void ClearAllBeginDayMark();
    void ClearAllEndDayMark();
    CBeginEndCalendarTimePopup *GetPopup() const { return m_popup; }

signals:
    void SignalDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd);
    void SignalDateSelFinished();
    void SignalUpdateFirstDayOfWeek();
    void SignalSetDateTimeNotByCalendar(QDateTime dtBegin, QDateTime dtEnd);
    void SignalBeginYearMonthChanged(int iYear, int iMonth);
    void SignalEndYearMonthChanged(int iYear, int iMonth);

private slots:
    void OnShowCalendar();
    void OnDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd);
    void EditDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd);

private:
    void InitPopWidget();
    bool eventFilter(QObject *watched, QEvent *event) override;

    CBeginEndCalendarTimePopup *m_popup = nullptr;
    QDateTime m_begin;
    QDateTime m_end;
    QDateTime m_min;
    QDateTime m_max;
    int m_firstDayOfWeek = Qt::Sunday;
    bool m_limitsSet = false;
};

} // namespace Tovalin
