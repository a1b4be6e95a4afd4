#include "calendar/RangeDateTimeCalendarEdit.h"

#include "Button/IconPushButton.h"
#include "calendar/BeginEndCalendarTimePopup.h"
#include "calendar/RangeFieldPopupFilter_p.h"
#include "calendar/SeDateTimeEdit.h"
#include "dialogs/InfoDlg.h"
#include "foundation/ScreenUtils.h"

namespace Tovalin {

CRangeDateTimeEdit::CRangeDateTimeEdit(QWidget *parent)
    : RangeDateTimeEdit(parent)
{
    installEventFilter(this);
    m_begin = QDateTime::currentDateTime();
    m_end = m_begin;
    SetBeginDateTime(m_begin);
    SetEndDateTime(m_end);
    connect(this, &RangeDateTimeEdit::LineContentClicked, this, &CRangeDateTimeEdit::OnShowCalendar);
    connect(this, &RangeDateTimeEdit::DateTimeChanged, this, &CRangeDateTimeEdit::EditDateTimeChanged);
}

CRangeDateTimeEdit::~CRangeDateTimeEdit() = default;

void CRangeDateTimeEdit::SetDateTimeRange(const QDateTime &begin, const QDateTime &end)
{
    OnDateTimeChanged(begin, end);
}

void CRangeDateTimeEdit::GetDateTimeRange(QDateTime &begin, QDateTime &end) const
{
    begin = GetBeginDateTime();
    end = GetEndDateTime();
}

void CRangeDateTimeEdit::SetMinMaxTime(QDateTime &min, QDateTime &max)
{
    m_min = min;
    m_max = max;
    m_limitsSet = true;
}

void CRangeDateTimeEdit::SetDateTimeRangeShow(const QDateTime &begin, const QDateTime &end)
{
    if (m_limitsSet && (begin < m_min || m_max < end)) {
        struInfoTipsData tip;
        tip.strTipsInfo = tr("Selected Time Out of Range.");
        tip.nTipsType = 0;
        tip.pFollowWidget = GetParentWindow(this);
        tip.bTipsFlag = false;
        tip.bSmallOffset = false;
        tip.nTipsValue = 2;
        CInfoDlg::ShowInformationAtScreenRightBottom_V3(tip);
        return;
    }
    SeDateTimeEdit *beginEdit = BeginDateTimeEdit();
    SeDateTimeEdit *endEdit = EndDateTimeEdit();
    if (beginEdit && endEdit)
        setText(beginEdit->locale().toString(begin, beginEdit->displayFormat()) + QLatin1Char('-')
                + endEdit->locale().toString(end, endEdit->displayFormat()));
    if (begin == m_begin && end == m_end)
        return;
    m_begin = begin;
    m_end = end;
    emit SignalSetDateTimeNotByCalendar(begin, end);
}

void CRangeDateTimeEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_firstDayOfWeek = day;
    if (m_popup)
        m_popup->SetFirstDayOfWeek(day);
    emit SignalUpdateFirstDayOfWeek();
}

void CRangeDateTimeEdit::SetSkipFlag(CBeginEndCalendarWidget::SkipInterfaceFlags flags)
{
    InitPopWidget();
    m_popup->SetSkipFlag(flags);
}

void CRangeDateTimeEdit::SetSkipTip(const QString &name, const QDateTime &begin, const QDateTime &end)
{
    InitPopWidget();
    m_popup->SetSkipTip(name, begin, end);
}

void CRangeDateTimeEdit::DelSkipTip(const QString &name)
{
    InitPopWidget();
    m_popup->DelSkipTip(name);
}

void CRangeDateTimeEdit::DelAllSkipTip()
{
    InitPopWidget();
    m_popup->DelAllSkipTip();
}

void CRangeDateTimeEdit::SetBeginDayMark(const QDate &date, QColor color, bool useInfoColor)
{
    InitPopWidget();
    m_popup->SetBeginDayMarkColor(date, color, useInfoColor);
}

void CRangeDateTimeEdit::SetEndDayMark(const QDate &date, QColor color, bool useInfoColor)
{
    InitPopWidget();
    m_popup->SetEndDayMarkColor(date, color, useInfoColor);
}

void CRangeDateTimeEdit::RemoveBeginDayMark(const QDate &date)
{
    InitPopWidget();
    m_popup->RemoveBeaginDayMark(date);
}

void CRangeDateTimeEdit::RemoveEndDayMark(const QDate &date)
{
    InitPopWidget();
    m_popup->RemoveEndDayMark(date);
}

void CRangeDateTimeEdit::ClearAllBeginDayMark()
{
    InitPopWidget();
    m_popup->ClearAllBeginDayMark();
}

void CRangeDateTimeEdit::ClearAllEndDayMark()
{
    InitPopWidget();
    m_popup->ClearAllEndDayMark();
}

void CRangeDateTimeEdit::InitPopWidget()
{
    if (m_popup)
        return;
    m_popup = new CBeginEndCalendarTimePopup(true, this);
    connect(m_popup, &CBeginEndCalendarWidget::SignalDateTimeChanged, this, &CRangeDateTimeEdit::OnDateTimeChanged);
    connect(m_popup, &CBeginEndCalendarWidget::SignalClickedConfirmBtn, this,
            &CRangeDateTimeEdit::SignalDateSelFinished);
    connect(m_popup, &CBeginEndCalendarWidget::SignalBeginYearMonthChanged, this,
            &CRangeDateTimeEdit::SignalBeginYearMonthChanged);
    connect(m_popup, &CBeginEndCalendarWidget::SignalEndYearMonthChanged, this,
            &CRangeDateTimeEdit::SignalEndYearMonthChanged);
    PrepareRangeFieldPopup(this, m_popup);
    m_popup->SetFirstDayOfWeek(static_cast<Qt::DayOfWeek>(m_firstDayOfWeek));
}

void CRangeDateTimeEdit::OnShowCalendar()
{
    InitPopWidget();
    if (m_popup->isVisible())
        return;
    if (IsBeginDateTimeEditEmpty() && IsEndDateTimeEditEmpty())
        m_popup->ClearSelectedDate();
    else
        m_popup->SetDateTime(m_begin, m_end);
    OpenPopupShowingCalendar(this, m_popup, IconPushButton());
    resetAllFocus();
}

void CRangeDateTimeEdit::OnDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd)
{
    SetBeginDateTime(dtBegin);
    SetEndDateTime(dtEnd);
    m_begin = dtBegin;
    m_end = dtEnd;
    emit SignalDateTimeChanged(dtBegin, dtEnd);
    ClearAllFocus();
    resetAllFocus();
}

void CRangeDateTimeEdit::EditDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd)
{
    if (!dtBegin.isValid() || !dtEnd.isValid() || !m_popup)
        return;
    m_popup->SetDateTime(dtBegin, dtEnd);
    SetBeginDateTime(dtBegin);
    SetEndDateTime(dtEnd);
}

bool CRangeDateTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popup && watched == m_popup)
        RangeFieldPopupFilter::filterPopupEvent(this, m_popup, BeginDateTimeEdit(), EndDateTimeEdit(), event);
    return RangeDateTimeEdit::eventFilter(watched, event);
}

} // namespace Tovalin
