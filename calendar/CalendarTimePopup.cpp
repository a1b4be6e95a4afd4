/*
 * Hosts a calendar panel in a pop-up window and reports how it was left. A click on a date emits
 * activated and closes; a change of selection emits newDateSelected and leaves the window open.
 * Both set m_dateChosen, which hideEvent reads: if it is false, hidingCalendar hands back the date
 * last given to SetDate. Calls for range, marks and week start go straight to the panel.
 */
#include "calendar/CalendarTimePopup.h"

#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarWidget.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

CCalendarTimePopup::CCalendarTimePopup(QWidget *parent)
    : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    // The content goes in before the frame is set up, as Init expects.
    SetCalendarWidget(new CCalendarTimeWidget(this));
    m_frame.Init(this, Qt::Tool);
}

CCalendarTimePopup::~CCalendarTimePopup() = default;

// Deletes an earlier panel, but not when the same one is passed again; a null panel leaves the
// current one in place.
void CCalendarTimePopup::SetCalendarWidget(CCalendarTimeWidget *panel)
{
    if (!panel) {
        qWarning("CCalendarTimePopup::SetCalendarWidget: null panel");
        return;
    }
    // The layout is made on the first call and reused afterwards.
    auto *box = qobject_cast<QVBoxLayout *>(layout());
    if (!box) {
        box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
    }
    if (m_panel != panel)
        delete m_panel;
    m_panel = panel;
    panel->InitTableCalendard();
    panel->setFixedSize(256, 294);
    if (box->indexOf(panel) < 0)
        box->addWidget(panel);
    resize(panel->width(), panel->height());
    // Unique, so installing the same panel again reports each pick once.
    connect(panel->GetCalendarWidget(), &CCalendarWidget::SignalClicked, this, &CCalendarTimePopup::dateSelected,
            Qt::UniqueConnection);
    connect(panel->GetCalendarWidget(), &CCalendarWidget::SignalSelectionChanged, this,
            &CCalendarTimePopup::dateSelectionChanged, Qt::UniqueConnection);
    panel->setFocus(Qt::OtherFocusReason);
}

void CCalendarTimePopup::SetDate(const QDate &date)
{
    // Kept even without a panel, for hideEvent to report if nothing is chosen.
    m_oldDate = date;
    if (m_panel)
        m_panel->GetCalendarWidget()->SetSelectedDate(date);
}

QDate CCalendarTimePopup::GetSelectedDate() const
{
    return m_panel ? m_panel->GetCalendarWidget()->GetSelectedDate() : QDate();
}

void CCalendarTimePopup::SetDateRange(const QDate &min, const QDate &max)
{
    if (!m_panel)
        return;
    m_panel->GetCalendarWidget()->SetMinimumDate(min);
    m_panel->GetCalendarWidget()->SetMaximumDate(max);
}

void CCalendarTimePopup::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (m_panel)
        m_panel->GetCalendarWidget()->SetFirstDayOfWeek(day);
}

void CCalendarTimePopup::SetDayMarkColor(const QDate &date, QColor color, bool useInfoColor)
{
    if (m_panel)
        m_panel->SetDayMarkColor(date, color, useInfoColor);
}

void CCalendarTimePopup::RemoveDayMark(const QDate &date)
{
    if (m_panel)
        m_panel->RemoveDayMark(date);
}

void CCalendarTimePopup::ClearAllDayMark()
{
    if (m_panel)
        m_panel->ClearAllDayMark();
}

void CCalendarTimePopup::ClearSelectedDate()
{
    if (m_panel)
        m_panel->ClearSelectedDate();
}

int CCalendarTimePopup::shadowIsShow() const
{
    return m_frame.ShadowIsShow();
}

void CCalendarTimePopup::setShadowIsShow(int show)
{
    m_frame.SetShadowIsShow(show);
}

CShadowWidget *CCalendarTimePopup::shadowWidget() const
{
    return m_frame.shadow();
}

void CCalendarTimePopup::dateSelected(QDate date)
{
    // Set before close(), which runs hideEvent and its check of the flag.
    m_dateChosen = true;
    emit activated(date);
    close();
}

void CCalendarTimePopup::dateSelectionChanged()
{
    // Moving the selection already counts as a choice, so closing afterwards does not report the
    // old date unless Escape is pressed.
    m_dateChosen = true;
    emit newDateSelected(GetSelectedDate());
}

bool CCalendarTimePopup::event(QEvent *event)
{
    // Escape withdraws the choice; the base class then closes the pop-up and hideEvent emits
    // hidingCalendar with the old date.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        m_dateChosen = false;
    return QWidget::event(event);
}

void CCalendarTimePopup::mousePressEvent(QMouseEvent *event)
{
    // The field's filter decides whether a press outside closes the pop-up.
    if (m_frame.MarkPressOutside(event))
        return;
    QWidget::mousePressEvent(event);
}

void CCalendarTimePopup::mouseReleaseEvent(QMouseEvent *)
{
    emit resetButton();
}

void CCalendarTimePopup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The mask is a fixed region and has to be cut again for the new size.
    m_frame.ApplyMask();
}

void CCalendarTimePopup::showEvent(QShowEvent *event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}

void CCalendarTimePopup::hideEvent(QHideEvent *)
{
    // Also emitted on mouse release, so receivers have to cope with repeats.
    emit resetButton();
    if (!m_dateChosen)
        emit hidingCalendar(m_oldDate);
}

} // namespace Tovalin
