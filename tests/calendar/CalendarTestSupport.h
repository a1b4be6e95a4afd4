#pragma once

#include "calendar/CalendarModel.h"
#include "calendar/CalendarView.h"
#include "calendar/CalendarWidget.h"
#include "foundation/Initialization.h"

#include <QtCore/QLocale>
#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

namespace CalendarTest {

// The GUI locale and the first day of the week are fixed, so the grids do
// not depend on the machine.
inline void fixLocale()
{
    Tovalin::InitGuiLocale(QLocale(QLocale::Chinese, QLocale::China));
}

inline QPoint cellCenter(Tovalin::CCalendarWidget &calendar, const QDate &date)
{
    int row = -1;
    int column = -1;
    calendar.GetModel()->CellForDate(date, &row, &column);
    return calendar.GetView()->visualRect(calendar.GetModel()->index(row, column)).center();
}

// A move with the left button held, as a drag sends it.
inline void dragTo(QWidget *viewport, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

inline void press(QWidget *viewport, const QPoint &pos)
{
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pos);
}

inline void release(QWidget *viewport, const QPoint &pos)
{
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
}

} // namespace CalendarTest
