/*
 * Ties a date field to a calendar pop-up that is built on first need, and keeps the two in step. A
 * click on the field builds the pop-up, loads the field's date and opens it. The pop-up's signals
 * come back through SetSignalDate, while the field's own changes go out through signalDatechanged.
 * The day-mark calls build the pop-up too, because they hand the marks straight to it.
 */
#include "calendar/YearMonthDayEdit.h"

#include "calendar/CalendarTimePopup.h"
#include "calendar/FieldPopupFilter_p.h"
#include "calendar/SeDateEdit.h"

namespace Tovalin {

CYearMonthDayEdit::CYearMonthDayEdit(QWidget *parent)
    : SingleDateEdit(parent)
{
    connect(this, &SingleDateEdit::LineContentClicked, this, &CYearMonthDayEdit::showDateCalendar);
}

CYearMonthDayEdit::CYearMonthDayEdit(const QDate &date, QWidget *parent)
    : SingleDateEdit(parent)
{
    SetDate(date);
    connect(this, &SingleDateEdit::LineContentClicked, this, &CYearMonthDayEdit::showDateCalendar);
}

CYearMonthDayEdit::~CYearMonthDayEdit() = default;

void CYearMonthDayEdit::SetSignalDate(QDate date)
{
    SetDate(date);
    ClearAllFocus();
    resetAllFocus();
}

void CYearMonthDayEdit::signalDatechanged(QDate date)
{
    // Before the pop-up exists nothing needs syncing, since showDateCalendar loads the field's
    // date on opening.
    if (m_popup)
        m_popup->SetDate(date);
}

void CYearMonthDayEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_firstDayOfWeek = day;
    if (m_popup)
        m_popup->SetFirstDayOfWeek(day);
    emit SignalUpdateFirstDayOfWeek();
}

void CYearMonthDayEdit::SetDayMark(const QDate &date, QColor color, bool useInfoColor)
{
    InitPopWidget();
    m_popup->SetDayMarkColor(date, color, useInfoColor);
}

void CYearMonthDayEdit::RemoveDayMark(const QDate &date)
{
    InitPopWidget();
    m_popup->RemoveDayMark(date);
}

void CYearMonthDayEdit::ClearAllDayMark()
{
    InitPopWidget();
    m_popup->ClearAllDayMark();
}

void CYearMonthDayEdit::InitPopWidget()
{
    // A second run would replace the pop-up and connect SingleDateChange twice.
    if (m_popup)
        return;
    m_popup = new CCalendarTimePopup(this);
    connect(m_popup, &CCalendarTimePopup::newDateSelected, this, &CYearMonthDayEdit::SetSignalDate);
    connect(m_popup, &CCalendarTimePopup::hidingCalendar, this, &CYearMonthDayEdit::SetSignalDate);
    connect(m_popup, &CCalendarTimePopup::activated, this, &CYearMonthDayEdit::SetSignalDate);
    // Slots run in the order they were connected, so SetSignalDate has stored the date before the
    // pop-up closes.
    connect(m_popup, &CCalendarTimePopup::activated, m_popup, &QWidget::close);
    connect(this, &SingleDateEdit::SingleDateChange, this, &CYearMonthDayEdit::signalDatechanged);
    m_popup->installEventFilter(this);
    m_popup->SetFirstDayOfWeek(m_firstDayOfWeek);
}

void CYearMonthDayEdit::showDateCalendar()
{
    InitPopWidget();
    if (m_popup->isVisible())
        return;
    // An empty field clears the selection, so the date of an earlier opening does not show as
    // chosen.
    if (!IsDateEditEmpty())
        m_popup->SetDate(GetDate());
    else
        m_popup->ClearSelectedDate();
    OpenDateFieldPopup(this, m_popup);
}

bool CYearMonthDayEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popup && watched == m_popup)
        FilterFieldPopupEvent(
            this, m_popup, DateEdit(), event, [this] { ClearAllFocus(); }, [this] { resetAllFocus(); });
    return SingleDateEdit::eventFilter(watched, event);
}

} // namespace Tovalin
