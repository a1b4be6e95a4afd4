/*
 * Each mouse release starts the quiet timer afresh, and SignalDelayRelease goes out when it runs
 * down with the button unchecked. With 2000 ms, releases at 0 and 1500 ms give one report at about
 * 3500 ms.
 */
#include "Button/DelayButton.h"

#include <QtCore/QPointer>
#include <QtCore/QTimerEvent>

namespace Tovalin {

CDelayButton::CDelayButton(QWidget *parent)
    : CPushButton(parent)
{
}

CDelayButton::CDelayButton(const QString &text, QWidget *parent)
    : CPushButton(text, parent)
{
}

CDelayButton::CDelayButton(const QIcon &icon, const QString &text, QWidget *parent)
    : CPushButton(icon, text, parent)
{
}

void CDelayButton::SetResponseTime(int msec)
{
    m_responseTime = msec;
}

int CDelayButton::ResponseTime() const
{
    return m_responseTime;
}

void CDelayButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A clicked() handler may delete the button.
    QPointer<CDelayButton> self(this);
    CPushButton::mouseReleaseEvent(event);
    if (self)
        m_quietTimer.start(m_responseTime, this);
}

void CDelayButton::timerEvent(QTimerEvent *event)
{
    // Other timers of this object belong to the base class.
    if (event->timerId() != m_quietTimer.timerId()) {
        CPushButton::timerEvent(event);
        return;
    }
    // Still checked: wait another full period and look again.
    if (isChecked()) {
        m_quietTimer.start(m_responseTime, this);
        return;
    }
    // A basic timer repeats until stopped, so without this the report would come again every
    // period.
    m_quietTimer.stop();
    emit SignalDelayRelease();
}

} // namespace Tovalin
