/*
 * Shows the date and time panel as a pop-up window, with m_frame looking after its shadow, mask
 * and outside presses. Confirming closes the pop-up first and then sends out the chosen date and
 * time.
 */
#include "calendar/ComplexCalendarTimePopup.h"

#include <QtGui/QMouseEvent>

namespace Tovalin {

CComplexCalendarTimePopup::CComplexCalendarTimePopup(QWidget *parent)
    : CCalendarTimeWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    // A fixed pop-up: its border band is no resize handle.
    setResizable(false);
    SetTimeListViewBtnState(false);
    connect(this, &CCalendarTimeWidget::SignalClickedConfirmBtn, this,
            &CComplexCalendarTimePopup::OnClickedConfirmBtn);
    connect(this, &CCalendarTimeWidget::SignalPopup, this, &CComplexCalendarTimePopup::IsPopUp);
    m_frame.Init(this, Qt::Popup);
    setSingleTimePopUp(true);
}

CComplexCalendarTimePopup::~CComplexCalendarTimePopup() = default;

int CComplexCalendarTimePopup::shadowIsShow() const
{
    return m_frame.ShadowIsShow();
}

void CComplexCalendarTimePopup::setShadowIsShow(int show)
{
    m_frame.SetShadowIsShow(show);
}

CShadowWidget *CComplexCalendarTimePopup::shadowWidget() const
{
    return m_frame.shadow();
}

void CComplexCalendarTimePopup::mousePressEvent(QMouseEvent *event)
{
    // A press that m_frame claims stops here, so the panel's own controls don't react to it.
    if (m_frame.MarkPressOutside(event))
        return;
    CCalendarTimeWidget::mousePressEvent(event);
}

void CComplexCalendarTimePopup::resizeEvent(QResizeEvent *event)
{
    CCalendarTimeWidget::resizeEvent(event);
    // Follows the base handler so that the mask is applied after the panel has dealt with its new
    // size.
    m_frame.ApplyMask();
}

void CComplexCalendarTimePopup::showEvent(QShowEvent *event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}

void CComplexCalendarTimePopup::OnClickedConfirmBtn()
{
    // Directly connected receivers of this signal run while the pop-up is still visible; those of
    // ConfirmBtnClicked run once it is hidden.
    emit ClocePopWindow();
    hide();
    QDateTime dt;
    GetDateTime(dt);
    emit ConfirmBtnClicked(dt);
    clearFocus();
}

void CComplexCalendarTimePopup::IsPopUp(bool isPopup)
{
    m_listOpen = isPopup;
}

} // namespace Tovalin
