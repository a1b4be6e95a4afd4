/*
 * Extends QToolButton with an optional pause after a click, timed by a QBasicTimer that the
 * release handler starts and timerEvent stops. While the guard is on and that timer runs, presses
 * and releases end here, so QToolButton never turns them into a click. Tooltips go through
 * CToolTip.
 */
#include "Button/ToolButton.h"

#include "widgets/ForbiddenCursorGuard.h"
#include "widgets/ToolTip.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>

namespace Tovalin {

CToolButton::CToolButton(QWidget *parent)
    : QToolButton(parent)
{
    new CForbiddenCursorGuard(this);
}

CToolButton::~CToolButton() = default;

void CToolButton::SetClickIntervalEnable(bool enable)
{
    m_clickGuard = enable;
}

void CToolButton::SetClickInterval(int msec)
{
    m_clickInterval = msec;
}

void CToolButton::SetExtraWidget(QWidget *widget)
{
    m_extraWidget = widget;
}

QWidget *CToolButton::GetExtraWidget() const
{
    return m_extraWidget;
}

void CToolButton::setIconSize(const QSize &size)
{
    QAbstractButton::setIconSize(size);
}

bool CToolButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        if (!toolTip().isEmpty())
            CToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), toolTip(), this, QRect());
        // Handled even when the text is empty, so the event does not travel on to a parent's
        // tooltip.
        return true;
    }
    return QToolButton::event(event);
}

bool CToolButton::isGuarding() const
{
    return m_clickGuard && m_clickTimer.isActive();
}

void CToolButton::timerEvent(QTimerEvent *event)
{
    // A QBasicTimer repeats until stopped, so the first tick must stop it or the guard would never
    // lift.
    if (event->timerId() == m_clickTimer.timerId())
        m_clickTimer.stop();
    QToolButton::timerEvent(event);
}

void CToolButton::mousePressEvent(QMouseEvent *event)
{
    // A swallowed press is accepted: passed on, it would reach the parent
    // (a title bar would start dragging its window on a quick double click).
    if (isGuarding()) {
        event->accept();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void CToolButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (isGuarding()) {
        event->accept();
        return;
    }
    // Started before the base call, which emits clicked(), so a slot that runs its own event loop
    // already finds the guard active. With an interval of 500, a press 300 ms after the release is
    // swallowed.
    if (m_clickGuard)
        m_clickTimer.start(m_clickInterval, this);
    QToolButton::mouseReleaseEvent(event);
}

} // namespace Tovalin
