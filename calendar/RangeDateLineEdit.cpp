#include "calendar/RangeDateLineEdit.h"

#include "Button/IconPushButton.h"
#include "calendar/CalendarDatePopup.h"
#include "calendar/RangeFieldPopupFilter_p.h"

#include <QtGui/QMouseEvent>

namespace Tovalin {

namespace {

// The member keeps its time; a null one gets midnight.
void setDatePart(QDateTime &member, const QDate &date)
{
    if (member.isNull())
        member = QDateTime(date, QTime(0, 0));
    else
        member.setDate(date);
}

} // namespace

CRangeDateLineEdit::CRangeDateLineEdit(QWidget *parent)
    : RangeDateEdit(parent)
{
    SetDateReadOnly(true);
    installEventFilter(this);
    m_begin = QDateTime::currentDateTime();
    m_current = m_begin;
    QDate start;
    QDate end;
    WeekOf(m_begin.date(), start, end);
    SetBeginDate(start);
    SetEndDate(end);
    connect(this, &RangeDateEdit::LineContentClicked, this, &CRangeDateLineEdit::OnShowCalendar);
}

CRangeDateLineEdit::~CRangeDateLineEdit() = default;

void CRangeDateLineEdit::WeekOf(const QDate &date, QDate &start, QDate &end)
{
    const int day = date.dayOfWeek();
    start = day == Qt::Sunday ? date : date.addDays(-day);
    end = start.addDays(6);
}

void CRangeDateLineEdit::SetDateRange(const QDateTime &date)
{
    OnDateChanged(date);
}

void CRangeDateLineEdit::GetDateRange(QDateTime &begin, QDateTime &end) const
{
    begin = m_begin;
    end = m_end;
}

void CRangeDateLineEdit::FisrtInitRangeTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    const int offset = (today.dayOfWeek() - m_firstDayOfWeek + 7) % 7;
    m_current = now;
    setDatePart(m_begin, today.addDays(-offset));
    setDatePart(m_end, today.addDays(6 - offset));
    emit SignalDateChanged(m_begin.date(), m_end.date());
}

void CRangeDateLineEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_firstDayOfWeek = day;
    if (m_popup)
        m_popup->SetFirstDayOfWeek(day);
    emit SignalUpdateFirstDayOfWeek();
}

void CRangeDateLineEdit::SetDayMark(const QDate &date)
{
    InitPopWidget();
    m_popup->SetDayMarkColor(date);
}

void CRangeDateLineEdit::RemoveDayMark(const QDate &date)
{
    InitPopWidget();
    m_popup->RemoveDayMark(date);
}

void CRangeDateLineEdit::ClearAllDayMark()
{
    InitPopWidget();
    m_popup->ClearAllDayMark();
}

void CRangeDateLineEdit::InitPopWidget()
{
    if (m_popup)
        return;
    m_popup = new CCalendarDatePopup(this);
    m_popup->installEventFilter(this);
    connect(m_popup, &CCalendarDateWidget::SignalClickedConfirmBtn, this, &CRangeDateLineEdit::SignalDateSelFinished);
    connect(m_popup, &CCalendarDateWidget::SignalDateTimeChanged, this, &CRangeDateLineEdit::OnDateChanged);
    m_popup->SetFirstDayOfWeek(static_cast<Qt::DayOfWeek>(m_firstDayOfWeek));
}

void CRangeDateLineEdit::OnShowCalendar()
{
    InitPopWidget();
    if (m_popup->isVisible()) {
        m_popup->hide();
        return;
    }
    if (IsBeginDateEditEmpty() && IsEndDateEditEmpty())
        m_popup->ClearSelectedDate();
    else
        m_popup->SetDateTime(m_current);
    OpenPopupShowingCalendar(this, m_popup, IconPushButton());
    resetAllFocus();
}

void CRangeDateLineEdit::OnDateChanged(QDateTime dtBegin)
{
    if (!dtBegin.date().isValid()) {
        qWarning("CRangeDateLineEdit::OnDateChanged: invalid date");
        return;
    }
    QDate start;
    QDate end;
    WeekOf(dtBegin.date(), start, end);
    m_current = dtBegin;
    setDatePart(m_begin, start);
    setDatePart(m_end, end);
    SetBeginDate(start);
    SetEndDate(end);
    emit SignalDateChanged(m_begin.date(), m_end.date());
}

bool CRangeDateLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popup && watched == m_popup && event->type() == QEvent::MouseButtonPress) {
        auto *press = static_cast<QMouseEvent *>(event);
        const QRect fieldRect(mapToGlobal(QPoint(0, 0)), mapToGlobal(QPoint(width(), height())));
        if (!m_popup->rect().contains(press->pos()) && !fieldRect.contains(press->globalPos())) {
            m_popup->hide();
            m_popup->clearFocus();
            ClearAllFocus();
            if (BeginDateEdit() && EndDateEdit())
                CheckInputDate();
        }
    }
    return RangeDateEdit::eventFilter(watched, event);
}

} // namespace Tovalin
