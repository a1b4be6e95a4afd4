#pragma once

#include "calendar/CalendarModel.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarView.h"
#include "calendar/CalendarWidget.h"
#include "foundation/DropProperty.h"
#include "foundation/Initialization.h"

#include <QtCore/QLocale>
#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <ctime>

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

// A shown calendar of its own window, weeks from Sunday, with date selected
// when one is given.
inline Tovalin::CCalendarWidget *showSundayCalendar(const QDate &selected = QDate())
{
    auto *calendar = new Tovalin::CCalendarWidget;
    calendar->SetFirstDayOfWeek(Qt::Sunday);
    if (selected.isValid())
        calendar->SetSelectedDate(selected);
    calendar->show();
    return calendar;
}

// A press and release on the date's cell.
inline void clickDay(Tovalin::CCalendarWidget &calendar, const QDate &date)
{
    const QPoint at = cellCenter(calendar, date);
    press(calendar.GetView()->viewport(), at);
    release(calendar.GetView()->viewport(), at);
}

inline void clickDay(Tovalin::CCalendarTimeWidget *panel, const QDate &date)
{
    clickDay(*panel->GetCalendarWidget(), date);
}

// UTC or another zone, the fixed GUI locale, and the fields' pop-ups 4
// pixels below them.
inline void pinFieldSetting(const char *zone = "UTC")
{
    qputenv("TZ", zone);
    tzset();
    fixLocale();
    Tovalin::CDropProperty::Instance().m_dropMargin = 4;
}

} // namespace CalendarTest
