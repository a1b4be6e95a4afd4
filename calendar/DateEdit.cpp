#include "calendar/DateEdit.h"

#include "Button/PrimaryButton.h"
#include "Button/PushButton.h"
#include "calendar/ComplexCalendarTimePopup.h"
#include "calendar/FieldPopupFilter_p.h"
#include "calendar/SeDateEdit.h"
#include "calendar/SeDateEdit.h"
#include "calendar/TimeEdit.h"

namespace Tovalin {

CDateEdit::CDateEdit(QWidget *parent)
    : SingleDateEdit(parent)
{
    installEventFilter(this);
    connect(this, &SingleDateEdit::LineContentClicked, this, &CDateEdit::showDateCalendar);
}

CDateEdit::~CDateEdit() = default;

void CDateEdit::SetSignalDate(QDateTime date)
{
    SetDateTime(date);
    ClearAllFocus();
    resetAllFocus();
}

void CDateEdit::signalDatechanged(QDate date)
{
    if (m_popup)
        m_popup->SetDateTime(QDateTime(date, QTime(0, 0)));
}

void CDateEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_firstDayOfWeek = day;
    if (m_popup)
        m_popup->SetFirstDayOfWeek(day);
    emit SignalUpdateFirstDayOfWeek();
}

void CDateEdit::SetDayMark(const QDate &date, QColor color, bool useInfoColor)
{
    InitPopWidget();
    m_popup->SetDayMarkColor(date, color, useInfoColor);
}

void CDateEdit::RemoveDayMark(const QDate &date)
{
    InitPopWidget();
    m_popup->RemoveDayMark(date);
}

void CDateEdit::ClearAllDayMark()
{
    InitPopWidget();
    m_popup->ClearAllDayMark();
}

void CDateEdit::setTimeEditShow(bool show)
{
    m_timeEditShown = show;
}

void CDateEdit::InitPopWidget()
{
    if (m_popup)
        return;
    m_popup = new CComplexCalendarTimePopup(this);
    m_popup->installEventFilter(this);
    connect(m_popup, &CComplexCalendarTimePopup::ConfirmBtnClicked, this, &CDateEdit::SetSignalDate);
    connect(this, &SingleDateEdit::SingleDateChange, this, &CDateEdit::signalDatechanged);
    if (!m_timeEditShown) {
        m_popup->GetTimeEdit()->hide();
        m_popup->GetCurrentBtn()->show();
        m_popup->GetCurrentBtn()->setFixedWidth(160);
    }
    m_popup->SetFirstDayOfWeek(m_firstDayOfWeek);
}

void CDateEdit::showDateCalendar()
{
    InitPopWidget();
    if (m_popup->isVisible())
        return;
    const bool empty = IsDateEditEmpty();
    if (!empty)
        signalDatechanged(GetDate());
    else
        m_popup->ClearSelectedDate();
    m_popup->GetConfirmBtn()->setEnabled(!empty);
    OpenDateFieldPopup(this, m_popup);
}

bool CDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popup && watched == m_popup)
        FilterFieldPopupEvent(
            this, m_popup, DateEdit(), event, [this] { ClearAllFocus(); }, [this] { resetAllFocus(); });
    return SingleDateEdit::eventFilter(watched, event);
}

} // namespace Tovalin
