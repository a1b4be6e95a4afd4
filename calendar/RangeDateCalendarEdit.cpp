#include "calendar/RangeDateCalendarEdit.h"

#include "Button/IconPushButton.h"
#include "calendar/BeginEndCalendarTimePopup.h"
#include "calendar/RangeFieldPopupFilter_p.h"
#include "calendar/SeDateEdit.h"

namespace Tovalin {

CRangeDateEdit::CRangeDateEdit(QWidget *parent)
    : RangeDateEdit(parent)
    , m_beginDate(QDate::currentDate())
    , m_endDate(m_beginDate)
{
    installEventFilter(this);
    SetBeginDate(m_beginDate);
    SetEndDate(m_endDate);
    connect(this, &RangeDateEdit::LineContentClicked, this, &CRangeDateEdit::OnShowCalendar);
    connect(this, &RangeDateEdit::DateChanged, this, &CRangeDateEdit::OnDateChanged);
}

CRangeDateEdit::~CRangeDateEdit() = default;

void CRangeDateEdit::SetDateRange(const QDate &begin, const QDate &end)
{
    OnDateChanged(begin, end);
}

void CRangeDateEdit::GetDateRange(QDate &begin, QDate &end) const
{
    begin = m_beginDate;
    end = m_endDate;
}

void CRangeDateEdit::SetCustom(const QString &text)
{
    if (text == m_customText)
        return;
    m_customText = text;
    if (!text.isEmpty()) {
        setText(text);
        return;
    }
    SeDateEdit *begin = BeginDateEdit();
    SeDateEdit *end = EndDateEdit();
    if (!begin || !end)
        return;
    setText(begin->locale().toString(m_beginDate, begin->displayFormat()) + QLatin1Char('-')
            + end->locale().toString(m_endDate, end->displayFormat()));
}

void CRangeDateEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_firstDayOfWeek = day;
    if (m_popup)
        m_popup->SetFirstDayOfWeek(day);
    emit SignalUpdateFirstDayOfWeek();
}

void CRangeDateEdit::SetCalendarFlag(CBeginEndCalendarWidget::CalendarFlags flags)
{
    InitPopWidget();
    m_popup->SetCalendarFlag(flags);
}

void CRangeDateEdit::SetSkipFlag(CBeginEndCalendarWidget::SkipInterfaceFlags flags)
{
    InitPopWidget();
    m_popup->SetSkipFlag(flags);
}

void CRangeDateEdit::SetSkipTip(const QString &name, const QDate &begin, const QDate &end)
{
    InitPopWidget();
    m_popup->SetSkipTip(name, begin, end);
}

void CRangeDateEdit::DelSkipTip(const QString &name)
{
    InitPopWidget();
    m_popup->DelSkipTip(name);
}

void CRangeDateEdit::DelAllSkipTip()
{
    InitPopWidget();
    m_popup->DelAllSkipTip();
}

void CRangeDateEdit::SetBeginDayMarkColor(const QDate &date, QColor color, bool useInfoColor)
{
    InitPopWidget();
    m_popup->SetBeginDayMarkColor(date, color, useInfoColor);
}

void CRangeDateEdit::SetEndDayMarkColor(const QDate &date, QColor color, bool useInfoColor)
{
    InitPopWidget();
    m_popup->SetEndDayMarkColor(date, color, useInfoColor);
}

void CRangeDateEdit::RemoveBeginDayMark(const QDate &date)
{
    InitPopWidget();
    m_popup->RemoveBeaginDayMark(date);
}

void CRangeDateEdit::RemoveEndDayMark(const QDate &date)
{
    InitPopWidget();
    m_popup->RemoveEndDayMark(date);
}

void CRangeDateEdit::ClearAllBeginDayMark()
{
    InitPopWidget();
    m_popup->ClearAllBeginDayMark();
}

void CRangeDateEdit::ClearAllEndDayMark()
{
    InitPopWidget();
    m_popup->ClearAllEndDayMark();
}

void CRangeDateEdit::InitPopWidget()
{
    if (m_popup)
        return;
    m_popup = new CBeginEndCalendarTimePopup(false, this);
    connect(m_popup, &CBeginEndCalendarWidget::SignalDateChanged, this, &CRangeDateEdit::OnDateChanged);
    connect(m_popup, &CBeginEndCalendarWidget::SignalClickedConfirmBtn, this, &CRangeDateEdit::SignalDateSelFinished);
    PrepareRangeFieldPopup(this, m_popup);
    m_popup->SetFirstDayOfWeek(static_cast<Qt::DayOfWeek>(m_firstDayOfWeek));
}

void CRangeDateEdit::OnShowCalendar()
{
    InitPopWidget();
    if (m_popup->isVisible())
        return;
    if (IsBeginDateEditEmpty() && IsEndDateEditEmpty())
        m_popup->ClearSelectedDate();
    else
        m_popup->SetDate(m_beginDate, m_endDate);
    OpenPopupShowingCalendar(this, m_popup, IconPushButton());
    resetAllFocus();
}

void CRangeDateEdit::OnDateChanged(QDate dtBegin, QDate dtEnd)
{
    if (m_settingEditors)
        return;
    // Each editor reports its own change with the other's old date; only
    // the whole pair counts.
    m_settingEditors = true;
    SetBeginDate(dtBegin);
    SetEndDate(dtEnd);
    m_settingEditors = false;
    if (dtBegin == m_beginDate && dtEnd == m_endDate)
        return;
    m_beginDate = dtBegin;
    m_endDate = dtEnd;
    emit SignalDateChanged(dtBegin, dtEnd);
    if (m_popup)
        m_popup->SetDate(dtBegin, dtEnd);
}

bool CRangeDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popup && watched == m_popup)
        RangeFieldPopupFilter::filterPopupEvent(this, m_popup, BeginDateEdit(), EndDateEdit(), event);
    return RangeDateEdit::eventFilter(watched, event);
}

} // namespace Tovalin
