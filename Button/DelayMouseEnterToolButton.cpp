/*
 * Starts a timer when the pointer enters and reports the entry only if the cursor is still inside
 * when it fires. Leaving cancels the timer, so a pointer that crosses in 200 ms yields
 * SignalMouseLeave with no SignalMouseEnter before it.
 */
#include "Button/DelayMouseEnterToolButton.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace Tovalin {

CDelayMouseEnterToolButton::CDelayMouseEnterToolButton(QWidget *parent)
    : CToolButton(parent)
{
}

bool CDelayMouseEnterToolButton::IsMouseIn() const
{
    // Compared in global coordinates: a button at x 100 with width 30 accepts 100 to 130.
    const QPoint cursor = QCursor::pos(QGuiApplication::primaryScreen());
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    return cursor.x() >= topLeft.x() && cursor.x() <= topLeft.x() + width()
        && cursor.y() >= topLeft.y() && cursor.y() <= topLeft.y() + height();
}

void CDelayMouseEnterToolButton::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_delayTimer.timerId()) {
        // Stopped first because a basic timer repeats; one entry gives at most one report.
        m_delayTimer.stop();
        if (IsMouseIn())
            emit SignalMouseEnter();
    }
    CToolButton::timerEvent(event);
}

void CDelayMouseEnterToolButton::enterEvent(QEvent *event)
{
    m_delayTimer.start(m_delay, this);
    CToolButton::enterEvent(event);
}

void CDelayMouseEnterToolButton::leaveEvent(QEvent *event)
{
    m_delayTimer.stop();
    emit SignalMouseLeave();
    CToolButton::leaveEvent(event);
}

} // namespace Tovalin
