/*
 * Tests CCalendarMonthWidget, a table of two rows by six columns for the twelve months, and checks
 * that a week calendar draws itself like the plain calendar. A fresh grid is shown before each
 * test and deleted after it. A click on a month changes the date without a signal, while setting a
 * new date in code signals it.
 */
#include "calendar/CalendarMonthWidget.h"
#include "calendar/WeekCalendarWidget.h"
#include "CalendarTestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QHeaderView>

using namespace Tovalin;

class TestMonthGrid : public QObject
{
    Q_OBJECT
private:
    CCalendarMonthWidget *grid = nullptr;

    QPoint cellCenter(int row, int column) const
    {
        // visualRect() is in viewport coordinates, which is why click() sends its events to the
        // viewport and not to the grid.
        return grid->visualRect(grid->model()->index(row, column)).center();
    }
    void click(const QPoint &at)
    {
        QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

private slots:
    void init()
    {
        grid = new CCalendarMonthWidget;
        // Six columns of 31 pixels fill the width of 186 exactly.
        grid->resize(186, 80);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid));
    }
    void cleanup()
    {
        delete grid;
        grid = nullptr;
    }

    void construction()
    {
        QCOMPARE(grid->objectName(), QStringLiteral("CCalendarMonthWidget"));
        QCOMPARE(grid->GetSelectedDate(), QDate::currentDate());
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->columnCount(), 6);
        QStringList months;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 6; ++column) {
                // Reading row by row gives 1 to 12 in order: the month is row * 6 + column + 1.
                months << grid->item(row, column)->data(Qt::EditRole).toString();
                QCOMPARE(grid->columnWidth(column), 31);
            }
        QCOMPARE(months, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
        QVERIFY(!grid->showGrid());
        QVERIFY(!grid->horizontalHeader()->isVisible());
        QVERIFY(!grid->verticalHeader()->isVisible());
        QCOMPARE(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid->selectionMode(), QAbstractItemView::SingleSelection);
    }

    void clickPicksFirstOfMonthSilently()
    {
        grid->SetSelectedDate(QDate(2020, 9, 20));
        QSignalSpy changed(grid, &CCalendarMonthWidget::SignalSelectionChanged);
        click(cellCenter(0, 1));
        // The year stays 2020, the month comes from the cell, and the day becomes 1 instead of 20.
        QCOMPARE(grid->GetSelectedDate(), QDate(2020, 2, 1));
        QCOMPARE(changed.count(), 0);
        click(cellCenter(1, 5));
        QCOMPARE(grid->GetSelectedDate(), QDate(2020, 12, 1));
        QCOMPARE(changed.count(), 0);
    }

    void setSelectedDateSelectsCellOnce()
    {
        QSignalSpy changed(grid, &CCalendarMonthWidget::SignalSelectionChanged);
        grid->SetSelectedDate(QDate(2019, 11, 15));
        QCOMPARE(changed.count(), 1);
        const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 1);
        // November has index 10 counted from 0, so the row is 10 / 6 = 1 and the column 10 % 6 =
        // 4.
        QCOMPARE(selected.first().row(), 1);
        QCOMPARE(selected.first().column(), 4);
        QCOMPARE(grid->currentIndex(), selected.first());
        // Neither the same date again nor an invalid one may signal or replace the stored date.
        grid->SetSelectedDate(QDate(2019, 11, 15));
        grid->SetSelectedDate(QDate());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(grid->GetSelectedDate(), QDate(2019, 11, 15));
    }

    void releaseOutsideCellsLeavesInvalidDate()
    {
        grid->SetSelectedDate(QDate(2020, 3, 3));
        // The fixed columns end at 186 pixels; the widget is wider.
        grid->resize(260, 80);
        // Handles pending resize work first, so that the point at x 240 is tested against the
        // wider grid, right of the last column.
        QApplication::processEvents();
        const QPoint outside(240, 20);
        QVERIFY(!grid->indexAt(outside).isValid());
        click(outside);
        QVERIFY(!grid->GetSelectedDate().isValid());
    }

    void otherButtonsAndNoSelectionIgnored()
    {
        grid->SetSelectedDate(QDate(2020, 3, 3));
        QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier, cellCenter(0, 0));
        QCOMPARE(grid->GetSelectedDate(), QDate(2020, 3, 3));
        grid->setSelectionMode(QAbstractItemView::NoSelection);
        click(cellCenter(0, 0));
        // A pick of this cell would have given 1 January 2020, so the unchanged date shows that
        // the click was ignored.
        QCOMPARE(grid->GetSelectedDate(), QDate(2020, 3, 3));
    }

    void weekCalendarPaintsAsMonthCalendar()
    {
        CalendarTest::fixLocale();
        CWeekCalendarWidget week;
        CCalendarWidget month;
        for (CCalendarWidget *calendar : {static_cast<CCalendarWidget *>(&week), &month}) {
            // Both calendars get the same first day, date and size, so that a difference between
            // the images compared below points to the painting.
            calendar->SetFirstDayOfWeek(Qt::Sunday);
            calendar->SetSelectedDate(QDate(2019, 11, 13));
            calendar->resize(256, 294);
            calendar->show();
            QVERIFY(QTest::qWaitForWindowExposed(calendar));
        }
        QCOMPARE(week.grab().toImage(), month.grab().toImage());
        QVERIFY(qobject_cast<CCalendarWidget *>(&week));
    }
};

QTEST_MAIN(TestMonthGrid)
#include "tst_monthgrid.moc"
