/*
 * Shows a real calendar widget, grabs its grid as an image and compares single pixels with the
 * colours that should be there. The colours come from the shared CCalendarProperty instance, set
 * once before the tests, while a fresh calendar is made before each test and deleted after it. A
 * test changes the calendar, finds a date's cell through the model and the view, and samples
 * points near the cell's edges or at a known offset. Mouse movement is imitated by hover events
 * sent straight to the grid's viewport.
 */
#include "CalendarTestSupport.h"

#include "foundation/CalendarProperty.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtTest/QtTest>

using namespace Tovalin;
using namespace CalendarTest;

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    // Returning false lets the event travel on; returning true would swallow the paint and leave
    // the viewport undrawn.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QPixmap solid(const QColor &color)
{
    // A new pixmap has undefined content, so it must be filled before use. At 32 by 32 it is as
    // wide as the last column checked in headerPictures().
    QPixmap pixmap(32, 32);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

class TestCalendarPaint : public QObject
{
    Q_OBJECT
private:
    // Valid only between init() and cleanup(); the helpers below use it without a check.
    CCalendarWidget *calendar = nullptr;

    // Gives the cell in viewport coordinates, which are also the pixel coordinates of grabGrid()
    // as long as the device pixel ratio is 1.
    QRect cellRect(const QDate &date) const
    {
        int row = -1;
        int column = -1;
        calendar->GetModel()->CellForDate(date, &row, &column);
        return calendar->GetView()->visualRect(calendar->GetModel()->index(row, column));
    }
    // grab() paints the viewport at the time of the call, so the image shows the latest settings
    // without waiting for the event loop.
    QImage grabGrid() const { return calendar->GetView()->viewport()->grab().toImage(); }
    void hover(const QPoint &pos)
    {
        // The old position is one pixel off, so the event describes a real move. It is sent
        // synchronously and leaves the system's pointer alone.
        QHoverEvent event(QEvent::HoverMove, pos, pos - QPoint(1, 1));
        QApplication::sendEvent(calendar->GetView()->viewport(), &event);
    }

private slots:
    void initTestCase()
    {
        fixLocale();
        CCalendarProperty &property = CCalendarProperty::Instance();
        // The five colours differ from each other, so a sampled pixel tells which one was painted.
        // They stay set for the whole run.
        property.m_curRoundColor = QColor(10, 200, 30);
        property.m_selectBgColor = QColor(200, 10, 30);
        property.m_weekBgColor = QColor(240, 240, 200);
        property.m_hoverColor = QColor(20, 40, 220);
        property.m_todayTextColor = QColor(250, 120, 0);
    }

    void init()
    {
        calendar = showSundayCalendar();
        QVERIFY(QTest::qWaitForWindowExposed(calendar));
    }

    // QtTest also calls this after a failed test, so a calendar does not outlive its test.
    void cleanup()
    {
        delete calendar;
        calendar = nullptr;
    }

    void layersOfADate()
    {
        // Selects a day away from the two examined below, so that the selection does not colour
        // them.
        calendar->SetSelectedDate(QDate(2022, 3, 15));
        const QDate day(2022, 3, 9);
        const QDate backgroundOnly(2022, 3, 10);
        calendar->SetDayBackgroundColor(day, Qt::red);
        calendar->SetDayColor(day, Qt::green);
        calendar->SetDayMarkColor(day, Qt::blue);
        // A mark after the colours would remove them again.
        calendar->SetDayBackgroundColor(day, Qt::red);
        calendar->SetDayColor(day, Qt::green);
        calendar->SetDayBackgroundColor(backgroundOnly, Qt::red);
        const QImage image = grabGrid();
        const QRect rect = cellRect(day);
        // The day colour hides the red background set on the same date; the cell with a background
        // only proves that the red is painted when nothing covers it.
        QCOMPARE(image.pixelColor(rect.topLeft() + QPoint(3, 3)), QColor(Qt::green));
        QCOMPARE(image.pixelColor(rect.right() - 3, rect.top() + 3), QColor(Qt::blue));
        // Nine pixels below the mark sample the day colour is back, so the mark stays in the top
        // right corner.
        QCOMPARE(image.pixelColor(rect.right() - 3, rect.top() + 12), QColor(Qt::green));
        QCOMPARE(image.pixelColor(cellRect(backgroundOnly).topLeft() + QPoint(3, 3)), QColor(Qt::red));
    }

    void todayDot()
    {
        const QDate today = QDate::currentDate();
        calendar->SetSelectedDate(today);
        QRect rect = cellRect(today);
        const QPoint dot(rect.center().x(), rect.top() + 28);
        // A cell is 32 pixels high: its bottom is top + 31, the dot is at top + 28, which leaves
        // 3, and the next cell starts at top + 32.
        QCOMPARE(rect.bottom() - dot.y(), 3); // 4 pixels above the next cell
        QCOMPARE(grabGrid().pixelColor(dot), CCalendarProperty::Instance().m_curRoundColor);
        // Stays on for the rest of the test, so the later samples are taken in this mode too.
        calendar->seLineditEmptyMode(true);
        QCOMPARE(grabGrid().pixelColor(dot), CCalendarProperty::Instance().m_selectBgColor);
        // The step goes back after the 10th and forward otherwise: the 11th gives the 8th, the
        // 10th gives the 13th. Today thus stays in the shown month. The neighbour sampled last is
        // one day away, so it is neither today nor the selected date.
        calendar->SetSelectedDate(today.addDays(today.day() > 10 ? -3 : 3));
        rect = cellRect(today);
        QCOMPARE(grabGrid().pixelColor(rect.center().x(), rect.top() + 28),
                 CCalendarProperty::Instance().m_selectBgColor);
        const QRect other = cellRect(today.addDays(today.day() > 10 ? -1 : 1));
        QVERIFY(grabGrid().pixelColor(other.center().x(), other.top() + 28)
                != CCalendarProperty::Instance().m_selectBgColor);
    }

    void headerPictures()
    {
        calendar->SetLeftWeekPixmap(solid(Qt::red));
        calendar->SetMidWeekPixmap(solid(Qt::green));
        calendar->SetRightWeekPixmap(solid(Qt::blue));
        // A header without day names shows only the pictures.
        calendar->SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat(2));
        const QImage image = grabGrid();
        CCalendarView *view = calendar->GetView();
        const QModelIndex first = calendar->GetModel()->index(0, 0);
        QCOMPARE(image.pixelColor(view->visualRect(first).center()), QColor(Qt::red));
        for (int column = 1; column < 6; ++column)
            QCOMPARE(image.pixelColor(view->visualRect(first.sibling(0, column)).center()), QColor(Qt::green));
        QCOMPARE(view->columnWidth(6), 32);
        QCOMPARE(view->rowHeight(1), 8);
        QCOMPARE(image.pixelColor(view->visualRect(first.sibling(0, 6)).center()), QColor(Qt::blue));
        // With day names the week background covers them.
        calendar->SetHorizontalHeaderFormat(struCalendarData::HeaderDayNames);
        // The corner is sampled because the day name is drawn further in.
        QCOMPARE(grabGrid().pixelColor(view->visualRect(first).topLeft() + QPoint(2, 2)),
                 CCalendarProperty::Instance().m_weekBgColor);
    }

    void weekModeHover()
    {
        calendar->SetSelectedDate(QDate(2022, 3, 15));
        calendar->SetWeekMode(true);
        const QColor hoverColor = CCalendarProperty::Instance().m_hoverColor;
        const QRect other = cellRect(QDate(2022, 3, 9));
        hover(other.center());
        // This image is dropped and the next one is examined, which gives the highlight a second
        // paint to reach the whole week, 6 to 12 March.
        grabGrid();
        QImage image = grabGrid();
        for (int day = 6; day <= 12; ++day)
            QCOMPARE(image.pixelColor(cellRect(QDate(2022, 3, day)).topLeft() + QPoint(2, 2)), hoverColor);
        QVERIFY(image.pixelColor(cellRect(QDate(2022, 3, 15)).topLeft() + QPoint(2, 2)) != hoverColor);
        // The selected week takes no hover colour.
        hover(cellRect(QDate(2022, 3, 16)).center());
        grabGrid();
        image = grabGrid();
        for (int day = 13; day <= 19; ++day)
            QVERIFY(image.pixelColor(cellRect(QDate(2022, 3, day)).topLeft() + QPoint(2, 2)) != hoverColor);
        // The week hovered before must lose its highlight when the mouse moves on, even to a week
        // that takes none.
        QVERIFY(image.pixelColor(cellRect(QDate(2022, 3, 9)).topLeft() + QPoint(2, 2)) != hoverColor);
    }

    void weekColourBecomesTheNumberColour()
    {
        calendar->SetSelectedDate(QDate(2022, 3, 15));
        const QDate day(2022, 3, 23);
        calendar->SetWeekDayColor(day, Qt::magenta);
        const QImage image = grabGrid();
        // 23 March is outside the selected week; its corner must keep the week background, not
        // turn magenta.
        QCOMPARE(image.pixelColor(cellRect(day).topLeft() + QPoint(2, 2)),
                 CCalendarProperty::Instance().m_weekBgColor);
    }

    void restingMouseStopsPainting()
    {
        calendar->SetSelectedDate(QDate(2022, 3, 15));
        PaintCounter counter;
        // The counter goes out of scope before cleanup() deletes the calendar; Qt drops a
        // destroyed filter object by itself.
        calendar->GetView()->viewport()->installEventFilter(&counter);
        for (bool weekMode : {false, true}) {
            calendar->SetWeekMode(weekMode);
            calendar->SetDayBackgroundColor(QDate(2022, 3, 2), Qt::red);
            hover(cellRect(QDate(2022, 3, 9)).center());
            // The first second lets repaints caused by the hover finish. Painting that keeps
            // asking for another paint would still raise the count in the 300 ms after it.
            QTest::qWait(1000);
            const int settled = counter.paints;
            QTest::qWait(300);
            QCOMPARE(counter.paints, settled);
        }
    }
};

QTEST_MAIN(TestCalendarPaint)
#include "tst_calendarpaint.moc"
