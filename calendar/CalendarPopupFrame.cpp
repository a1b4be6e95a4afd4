/*
 * Gives a pop-up its frameless window, rounded mask and separate shadow, and spots presses outside
 * it. Init has to run first, since the other methods have no pop-up or shadow to work on until
 * then.
 */
#include "calendar/CalendarPopupFrame.h"

#include "foundation/CalendarProperty.h"
#include "foundation/DropProperty.h"
#include "foundation/ScreenUtils.h"
#include "widgets/ShadowWidget.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

namespace Tovalin {

namespace {
constexpr int kMaskRadius = 2;
}

CCalendarPopupFrame::~CCalendarPopupFrame()
{
    // The shadow is created without a parent, so no Qt parent would delete it.
    delete m_shadow;
}

void CCalendarPopupFrame::Init(QWidget *popup, Qt::WindowType shadowType)
{
    m_popup = popup;
    // setWindowFlags hides a visible widget, so this belongs before the first show.
    popup->setWindowFlags(popup->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    ApplyMask();
    m_shadow = new CShadowWidget(nullptr, shadowType);
    m_shadow->setWidget(popup, CDropProperty::Instance().m_dropRadius);
    m_shadow->hide();
}

void CCalendarPopupFrame::ApplyMask()
{
    if (m_popup)
        m_popup->setMask(RoundedRect(m_popup->rect(), kMaskRadius));
}

void CCalendarPopupFrame::SetShadowIsShow(int show)
{
    m_shadowIsShow = show;
    if (!m_shadow)
        return;
    m_shadow->setShadowMode(show != 0 ? CShadowWidget::ShadowSet1 : CShadowWidget::NoShadow);
    m_shadow->setPanelColor(CCalendarProperty::Instance().m_CalendarWidgetBackgroundColor);
}

bool CCalendarPopupFrame::MarkPressOutside(QMouseEvent *event)
{
    // Both are screen coordinates, as the pop-up is a window.
    if (!m_popup || m_popup->geometry().contains(event->globalPos()))
        return false;
    m_popup->setAttribute(Qt::WA_NoMouseReplay);
    return true;
}

} // namespace Tovalin
