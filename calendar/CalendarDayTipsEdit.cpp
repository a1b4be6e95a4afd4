/*
 * Couples a date field with a tips pop-up that is created on first need, either by a click on the
 * field or by a day mark or skip tip call. InitPopWidget builds it and wires both directions: a
 * date picked in the panel goes through SetSignalDate into the field, and a change in the field
 * goes through signalDatechanged to the panel. The first day of the week is kept here, so it can
 * be set before the pop-up exists.
 */
#include "calendar/CalendarDayTipsEdit.h"

#include "calendar/CalendarTipsPopWidget.h"
#include "calendar/CalendarTipsWidget.h"
#include "calendar/FieldPopupFilter_p.h"
#include "calendar/SeDateEdit.h"

namespace Tovalin {

CCalendarDayTipsEdit::CCalendarDayTipsEdit(QWidget *parent)
    : SingleDateEdit(parent)
{
    connect(this, &SingleDateEdit::LineContentClicked, this, &CCalendarDayTipsEdit::showDateCalendar);
}

CCalendarDayTipsEdit::CCalendarDayTipsEdit(const QDate &date, QWidget *parent)
    : SingleDateEdit(parent)
{
    SetDate(date);
    connect(this, &SingleDateEdit::LineContentClicked, this, &CCalendarDayTipsEdit::showDateCalendar);
}

CCalendarDayTipsEdit::~CCalendarDayTipsEdit() = default;

CalendarTipsWidget *CCalendarDayTipsEdit::tips() const
{
    return m_popup ? m_popup->GetTipsWidget() : nullptr;
}

void CCalendarDayTipsEdit::SetSignalDate(QDate date)
{
    SetDate(date);
    ClearAllFocus();
    resetAllFocus();
}

void CCalendarDayTipsEdit::signalDatechanged(QDate date)
{
    // Without a pop-up nothing is lost, because showDateCalendar copies the field's date into the
    // panel on opening.
    if (tips())
        tips()->SetSelectedDate(date);
}

void CCalendarDayTipsEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_firstDayOfWeek = day;
    emit SignalUpdateFirstDayOfWeek();
    if (m_popup)
        m_popup->SetFirstDayOfWeek(day);
}

// A mark needs a panel to hold it, so the first call creates the pop-up without showing it; the
// other mark and skip tip methods do likewise.
void CCalendarDayTipsEdit::SetDayMark(const QDate &date, QColor color, bool useInfoColor)
{
    if (InitPopWidget())
        tips()->SetDayMark(date, color, useInfoColor);
}

void CCalendarDayTipsEdit::RemoveDayMark(const QDate &date)
{
    if (InitPopWidget())
        tips()->RemoveDayMark(date);
}

void CCalendarDayTipsEdit::ClearAllDayMark()
{
    if (InitPopWidget())
        tips()->ClearAllDayMark();
}

void CCalendarDayTipsEdit::SetSkipTip(const QString &name, const QDate &date)
{
    if (InitPopWidget())
        tips()->SetSkipTip(name, date);
}

void CCalendarDayTipsEdit::DelSkipTip(const QString &name)
{
    if (InitPopWidget())
        tips()->DelSkipTip(name);
}

void CCalendarDayTipsEdit::DelAllSkipTip()
{
    if (InitPopWidget())
        tips()->DelAllSkipTip();
}

bool CCalendarDayTipsEdit::InitPopWidget()
{
    // Later calls stop here, so the connections and the event filter below are set up only once.
    if (m_popup)
        return tips() != nullptr;
    m_popup = new CalendarTipsPopWidget(this, 0);
    CalendarTipsWidget *panel = tips();
    if (!panel)
        return false;
    connect(panel, &CalendarTipsWidget::SignalDateChanged, this, &CCalendarDayTipsEdit::SetSignalDate);
    connect(panel, &CalendarTipsWidget::SignalClickedConfirmBtn, m_popup, &QWidget::close);
    connect(this, &SingleDateEdit::SingleDateChange, this, &CCalendarDayTipsEdit::signalDatechanged);
    m_popup->installEventFilter(this);
    m_popup->SetFirstDayOfWeek(m_firstDayOfWeek);
    return true;
}

void CCalendarDayTipsEdit::showDateCalendar()
{
    if (!InitPopWidget() || m_popup->isVisible())
        return;
    // An empty field clears the panel, which could otherwise keep an earlier selection.
    if (!IsDateEditEmpty())
        tips()->SetSelectedDate(GetDate());
    else
        tips()->ClearSelectedDate();
    OpenDateFieldPopup(this, m_popup);
}

bool CCalendarDayTipsEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popup && watched == m_popup)
        FilterFieldPopupEvent(
            this, m_popup, DateEdit(), event, [this] { ClearAllFocus(); }, [this] { resetAllFocus(); });
    return SingleDateEdit::eventFilter(watched, event);
}

} // namespace Tovalin
