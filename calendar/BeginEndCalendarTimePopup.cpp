/*
 * Puts the begin and end calendar in a Qt::Popup window. The frame member holds the shadow, gets
 * mouse presses first and renews the mask after a resize; the date logic stays in the base class,
 * whose confirm signal hides the window here.
 */
#include "calendar/BeginEndCalendarTimePopup.h"

#include <QtGui/QMouseEvent>

namespace Tovalin {

CBeginEndCalendarTimePopup::CBeginEndCalendarTimePopup(bool withTime, QWidget *parent)
    : CBeginEndCalendarWidget(parent, withTime, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    m_frame.Init(this, Qt::Tool);
    connect(this, &CBeginEndCalendarWidget::SignalClickedConfirmBtn, this,
            &CBeginEndCalendarTimePopup::OnClickedConfirmBtn);
}

CBeginEndCalendarTimePopup::~CBeginEndCalendarTimePopup() = default;

int CBeginEndCalendarTimePopup::shadowIsShow() const
{
    return m_frame.ShadowIsShow();
}

void CBeginEndCalendarTimePopup::setShadowIsShow(int show)
{
    m_frame.SetShadowIsShow(show);
}

CShadowWidget *CBeginEndCalendarTimePopup::shadowWidget() const
{
    return m_frame.shadow();
}

void CBeginEndCalendarTimePopup::mousePressEvent(QMouseEvent *event)
{
    // A true answer from the frame ends the handling, so the calendar never sees that press.
    if (m_frame.MarkPressOutside(event))
        return;
    CBeginEndCalendarWidget::mousePressEvent(event);
}

void CBeginEndCalendarTimePopup::resizeEvent(QResizeEvent *event)
{
    CBeginEndCalendarWidget::resizeEvent(event);
    // The mask follows the base class's resize handling.
    m_frame.ApplyMask();
}

void CBeginEndCalendarTimePopup::showEvent(QShowEvent *event)
{
    setAttribute(Qt::WA_Mapped);
    CBeginEndCalendarWidget::showEvent(event);
}

void CBeginEndCalendarTimePopup::OnClickedConfirmBtn()
{
    hide();
    clearFocus();
}

} // namespace Tovalin
