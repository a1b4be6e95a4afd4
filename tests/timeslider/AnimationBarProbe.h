#pragma once

#include "timeslider/AbstractDelegate.h"
#include "timeslider/AnimationProgressBar.h"

#include <QtCore/QDateTime>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>

#include <ctime>
#include <cstdlib>

namespace Tovalin {
namespace Test {

// Runs the tests in a fixed local time zone (a POSIX TZ text).
inline void useTimeZone(const char *zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Hands the bar's timers and state to the tests.
class ProbeBar : public CAnimationProgressBar
{
public:
    using CAnimationProgressBar::CAnimationProgressBar;
    QTimer &animationTimer() { return m_animationTimer; }
    QTimer &flingTimer() { return m_movingTimer; }
    void setZoomDuration(int ms) { m_iScaleDuration = ms; }
    int slideDuration() const { return m_iSlideDuration; }
    bool sliding() const { return m_bSliding; }
    bool flinging() const { return m_bMoving; }
    bool dragging() const { return m_bDragging; }
    double velocity() const { return m_dVelocity; }
    qint64 currentMs() const { return m_iCurrentTime; }
    // A fling at velocity pixels per ms, as a quick drag's release starts it.
    void fling(double velocity)
    {
        m_dVelocity = velocity;
        m_iLastMoveTime = QDateTime::currentMSecsSinceEpoch();
        StartMovingX();
    }
    // A release whose press (or side change) lies at pressTime.
    void releaseFlick(qint64 pressTime, int sampleX)
    {
        m_dVelocity = 0;
        m_iPressTime = pressTime;
        m_iLastMoveTime = QDateTime::currentMSecsSinceEpoch();
        m_iSampleX = sampleX;
        StartMovingX();
    }
};

// An overlay that fills one rectangle and records the clicks it sees.
class RectDelegate : public CAbstractDelegate
{
public:
    RectDelegate(const QRect &rect, const QColor &colour, bool takesClicks)
        : m_rect(rect)
        , m_colour(colour)
        , m_takesClicks(takesClicks)
    {
    }
    void Paint(QPainter &painter) override
    {
        ++paints;
        painter.fillRect(m_rect, m_colour);
    }
    bool OnClicked(QPoint pos) override
    {
        clicks << pos;
        return m_takesClicks;
    }
    int paints = 0;
    QList<QPoint> clicks;

private:
    QRect m_rect;
    QColor m_colour;
    bool m_takesClicks;
};

inline void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos)
{
    const QPoint global = w->mapToGlobal(pos);
    // The bar samples its fling speed from the global cursor.
    QCursor::setPos(global);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void sendWheel(QWidget *w, int delta)
{
    const QPoint pos(w->width() / 2, w->height() / 2);
    QWheelEvent event(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

} // namespace Test
} // namespace Tovalin
