#pragma once

#include "schedule/GraphicsView.h"
#include "schedule/ScheduleDayScene.h"
#include "schedule/ScheduleTimeItem.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGraphicsView>

namespace Tovalin {
namespace Test {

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
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, viewportPoint(view, fromX));
    for (qreal x : toX) {
        QMouseEvent move(QEvent::MouseMove, viewportPoint(view, x), viewport->mapToGlobal(viewportPoint(view, x)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    const qreal last = toX.isEmpty() ? fromX : toX.last();
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, viewportPoint(view, last));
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
