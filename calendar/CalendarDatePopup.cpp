#include "calendar/CalendarDatePopup.h"

#include <QtGui/QMouseEvent>

namespace Tovalin {

CCalendarDatePopup::CCalendarDatePopup(QWidget *parent)
    : CCalendarDateWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    // A fixed pop-up: its border band is no resize handle.
    setResizable(false);
    m_frame.Init(this, Qt::Popup);
    connect(this, &CCalendarDateWidget::SignalClickedConfirmBtn, this, &CCalendarDatePopup::OnClickedConfirmBtn);
}

CCalendarDatePopup::~CCalendarDatePopup() = default;

int CCalendarDatePopup::shadowIsShow() const
{
    return m_frame.ShadowIsShow();
}

void CCalendarDatePopup::setShadowIsShow(int show)
{
    m_frame.SetShadowIsShow(show);
}

CShadowWidget *CCalendarDatePopup::shadowWidget() const
{
    return m_frame.shadow();
}

void CCalendarDatePopup::mousePressEvent(QMouseEvent *event)
{
    m_frame.MarkPressOutside(event);
    // The panel hides its pickers; QWidget closes the pop-up on a press outside.
    CCalendarDateWidget::mousePressEvent(event);
}

void CCalendarDatePopup::resizeEvent(QResizeEvent *event)
{
    CCalendarDateWidget::resizeEvent(event);
    m_frame.ApplyMask();
}

void CCalendarDatePopup::showEvent(QShowEvent *event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}

void CCalendarDatePopup::OnClickedConfirmBtn()
{
    hide();
}

} // namespace Tovalin
