/*
 * Helpers for time slider tests: they build segments, turn chart times into pixels, and hand
 * events straight to widgets without a real pointer.
 */
#pragma once

#include "TimelineTestSupport.h"

#include "timeslider/ChartAxis.h"
#include "timeslider/ChartView.h"
#include "timeslider/TimeSliderData.h"

#include <QtCore/QDateTime>
#include <QtGui/QBrush>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>

namespace SliderTest {

using Segment = Tovalin::struTimeSliderData::TimeSegmentParam;

inline qint64 dayBegin()
{
    // Midnight of today in the process's current time zone, worked out on each call, so it follows
    // the zone that a test pass sets.
    return QDateTime(QDate::currentDate(), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
}

inline Segment segment(qint64 begin, qint64 end, int type = 0, int id = 0, const QString &name = QString())
{
    Segment s;
    s.nId = id;
    s.strFirstText = name;
    s.nBeginTime = begin;
    s.nEndTime = end;
    s.brush = QColor(0, 200, 0);
    s.nRecordType = type;
    return s;
}

// Delivers the posted rebuilds.
inline void rebuild()
{
    QCoreApplication::processEvents();
}

inline int pixelOf(const Tovalin::CChartView *view, double chartTime)
{
    // The result depends on the axis range at the time of the call, so take it again after a zoom
    // or scroll.
    return view->HorizontalAxis()->ValueToPixel(chartTime);
}

inline double windowCentre(const Tovalin::CChartView *view)
{
    return (view->HorizontalAxis()->m_dMinimum + view->HorizontalAxis()->m_dMaximum) / 2;
}

// A pointer move as the window system delivers it: to the widget under the
// pointer, passed on to its parents while ignored.
inline void moveTo(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    // Qt reports no causing button for a move; held buttons go in the separate mask.
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void sendEnterLeave(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

inline bool showAndActivate(QWidget &widget)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    // Activation is requested once the window is exposed; the result is false if either wait times
    // out.
    widget.activateWindow();
    return QTest::qWaitForWindowActive(&widget);
}

} // namespace SliderTest
