#include "calendar/DateTimeEdit.h"

#include "Button/IconPushButton.h"
#include "Button/PrimaryButton.h"
#include "calendar/ComplexCalendarTimePopup.h"
#include "calendar/FieldPopupFilter_p.h"
#include "calendar/RangeFieldPopupFilter_p.h"
#include "calendar/SeDateTimeEdit.h"

namespace Tovalin {

CDateTimeEdit::CDateTimeEdit(const QDate &date, QWidget *parent)
    : SingleDateTimeEdit(parent)
{
    Init();
    SetDate(date);
}

CDateTimeEdit::CDateTimeEdit(const QDateTime &dateTime, QWidget *parent)
    : SingleDateTimeEdit(parent)
{
    Init();
    if (dateTime.isValid())
        SetDateTime(dateTime);
}

CDateTimeEdit::CDateTimeEdit(const QTime &time, QWidget *parent)
    : SingleDateTimeEdit(parent)
{
    Init();
    SetTime(time);
}

CDateTimeEdit::CDateTimeEdit(QWidget *parent)
    : SingleDateTimeEdit(parent)
{
    Init();
    SetDateTime(QDateTime::currentDateTime());
}

CDateTimeEdit::~CDateTimeEdit() = default;

void CDateTimeEdit::Init()
{
    installEventFilter(this);
    connect(this, &SingleDateTimeEdit::LineContentClicked, this, &CDateTimeEdit::showDateTimeCalendar);
}

void CDateTimeEdit::SetSignalDateTime(QDateTime date)
{
    SetDateTime(date);
    ClearAllFocus();
    resetAllFocus();
}

void CDateTimeEdit::signalDateTimechanged(QDateTime date)
{
    if (m_popup)
        m_popup->SetDateTime(date);
}

void CDateTimeEdit::ChangeDateTime(QDateTime)
{
    if (m_popup)
        m_popup->GetConfirmBtn()->setEnabled(true);
}

void CDateTimeEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_firstDayOfWeek = day;
    if (m_popup)
        m_popup->SetFirstDayOfWeek(day);
    emit SignalUpdateFirstDayOfWeek();
}

void CDateTimeEdit::SetDayMark(const QDate &date, QColor color, bool useInfoColor)
{
    InitPopWidget();
    m_popup->SetDayMarkColor(date, color, useInfoColor);
}

void CDateTimeEdit::RemoveDayMark(const QDate &date)
{
    InitPopWidget();
    m_popup->RemoveDayMark(date);
}

void CDateTimeEdit::ClearAllDayMark()
{
    InitPopWidget();
    m_popup->ClearAllDayMark();
}

void CDateTimeEdit::InitPopWidget()
{
    if (m_popup)
        return;
    m_popup = new CComplexCalendarTimePopup(this);
    m_popup->installEventFilter(this);
    m_popup->SetDateTime(GetDateTime());
    connect(m_popup, &CCalendarTimeWidget::SignalYearMonthChanged, this, &CDateTimeEdit::SignalYearMonthChanged);
    connect(m_popup, &CCalendarTimeWidget::SignalDateChanged, this, &CDateTimeEdit::ChangeDateTime);
    connect(m_popup, &CComplexCalendarTimePopup::ConfirmBtnClicked, this, &CDateTimeEdit::SetSignalDateTime);
    connect(this, &SingleDateTimeEdit::SingleDateTimeChange, this, &CDateTimeEdit::signalDateTimechanged);
    m_popup->SetFirstDayOfWeek(static_cast<Qt::DayOfWeek>(m_firstDayOfWeek));
}

void CDateTimeEdit::showDateTimeCalendar()
{
    InitPopWidget();
    if (!m_popup || m_popup->isVisible())
        return;
    const bool empty = CurTimeIsEmpty();
    if (!empty)
        m_popup->SetDateTime(GetDateTime());
    else
        m_popup->ClearSelectedDate();
    m_popup->GetConfirmBtn()->setEnabled(!empty);
    OpenPopupShowingCalendar(this, m_popup, IconPushButton());
}

bool CDateTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popup && watched == m_popup)
        FilterFieldPopupEvent(
            this, m_popup, DateTimeEdit(), event, [this] { ClearAllFocus(); }, [this] { resetAllFocus(); });
    return SingleDateTimeEdit::eventFilter(watched, event);
}

} // namespace Tovalin
