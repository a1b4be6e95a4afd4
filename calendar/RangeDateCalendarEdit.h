#pragma once

#include "calendar/BeginEndCalendarWidget.h"
#include "calendar/RangeDateEdit.h"

#include <QtGui/QColor>

namespace Tovalin {

class CBeginEndCalendarTimePopup;

// A begin/end date field whose begin and end calendar pop-up hands its
// range over on confirm. While the pop-up is open the field keeps taking
// presses and keys as a text field.
class TOVALIN_EXPORT CRangeDateEdit : public RangeDateEdit
{
    Q_OBJECT
public:
    explicit CRangeDateEdit(QWidget *parent = nullptr);
    ~CRangeDateEdit() override;

    void SetDateRange(const QDate &begin, const QDate &end);
    // The last range taken over.
    void GetDateRange(QDate &begin, QDate &end) const;
    // An empty text shows the stored range.
    void SetCustom(const QString &text);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek GetFirstDayOfWeek() const { return static_cast<Qt::DayOfWeek>(m_firstDayOfWeek); }
    void SetCalendarFlag(CBeginEndCalendarWidget::CalendarFlags flags);
    void SetSkipFlag(CBeginEndCalendarWidget::SkipInterfaceFlags flags);
    void SetSkipTip(const QString &name, const QDate &begin, const QDate &end);
    void DelSkipTip(const QString &name);
    void DelAllSkipTip();
    void SetBeginDayMarkColor(const QDate &date, QColor color, bool useInfoColor);
    void SetEndDayMarkColor(const QDate &date, QColor color, bool useInfoColor);
    void RemoveBeginDayMark(const QDate &date);
    void RemoveEndDayMark(const QDate &date);
    void ClearAllBeginDayMark();
    void ClearAllEndDayMark();
    CBeginEndCalendarTimePopup *GetPopup() const { return m_popup; }

signals:
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    void SignalDateSelFinished();
    void SignalUpdateFirstDayOfWeek();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void OnShowCalendar();
    void OnDateChanged(QDate dtBegin, QDate dtEnd);

private:
    void InitPopWidget();

    CBeginEndCalendarTimePopup *m_popup = nullptr;
    QDate m_beginDate;
    QDate m_endDate;
    QString m_customText;
    int m_firstDayOfWeek = Qt::Sunday;
    bool m_settingEditors = false;
};

} // namespace Tovalin
