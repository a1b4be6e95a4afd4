#pragma once

#include "schedule/GraphicsView.h"
#include "schedule/ScheduleDayScene.h"
#include "schedule/ScheduleTimeItem.h"

#include <QtCore/QLoggingCategory>
#include <QtTest/QtTest>
#include <QtWidgets/QGraphicsView>

namespace Tovalin {
namespace Test {

// The time line writes a debug line for every press; long drag runs would
// flood the test log with them.
inline void quietPressTrace()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

// A point on the day's centre line, as the view's viewport sees it.
inline QPoint viewportPoint(QGraphicsView *view, qreal sceneX)
{
    return view->mapFromScene(QPointF(sceneX, view->sceneRect().center().y()));
}

// A left-button drag on the day view between two scene x positions, through
// the given intermediate positions.
inline void dragOnDay(QGraphicsView *view, qreal fromX, const QList<qreal> &toX)
{
    QWidget *viewport = view->viewport();
    const auto send = [viewport](QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
                                 Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // Sent directly: a press on empty space that draws nothing is rightly
    // left unaccepted, which QTest would report.
    send(QEvent::MouseButtonPress, viewportPoint(view, fromX), Qt::LeftButton, Qt::LeftButton);
    for (qreal x : toX)
        send(QEvent::MouseMove, viewportPoint(view, x), Qt::NoButton, Qt::LeftButton);
    const qreal last = toX.isEmpty() ? fromX : toX.last();
    send(QEvent::MouseButtonRelease, viewportPoint(view, last), Qt::LeftButton, Qt::NoButton);
}

inline void dragOnDay(QGraphicsView *view, qreal fromX, qreal toX)
{
    dragOnDay(view, fromX, QList<qreal>{toX});
}

inline QPair<int, int> span(const ScheduleTimeItem *item)
{
    return qMakePair(int(item->x()), int(item->x()) + item->GetWidth());
}

} // namespace Test
} // namespace Tovalin
