/*
 * Checks how the calendar's grid turns mouse, wheel and key events into signals. Most tests work
 * on a calendar that init() opens at March 2022 and cleanup() deletes, sending events to the
 * grid's viewport at the centre of a date's cell. Signal spies then show what was reported, in
 * which order and with which dates. The key test builds its own bare view and model, because it
 * needs a parent that records what reaches it.
 */
#include "CalendarTestSupport.h"

#include <QtTest/QtTest>

using namespace Tovalin;
using namespace CalendarTest;

namespace {

// Records the keys that arrive from a child. The base class is not called, so each key event ends
// here.
class Parent : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

} // namespace

class TestCalendarView : public QObject
{
    Q_OBJECT
private:
    CCalendarWidget *calendar = nullptr;
    // An item view receives mouse and wheel events on its viewport, and cell positions are
    // measured there too.
    QWidget *viewport() const { return calendar->GetView()->viewport(); }

private slots:
    void initTestCase() { fixLocale(); }

    void init()
    {
        // With weeks starting on Sunday, the page for March 2022 also shows 27 February at its
        // start and 2 April at its end, which the tests on neighbouring months need.
        calendar = showSundayCalendar(QDate(2022, 3, 15));
        QVERIFY(QTest::qWaitForWindowExposed(calendar));
    }

    void cleanup()
    {
        delete calendar;
        calendar = nullptr;
    }

    // Dragging from the 20th back to the 3rd reports the range in ascending order, 3 to 20, and
    // then a click with the 3rd. The change signal belongs to single days and stays silent.
    void dragUpwardsMarksRange()
    {
        CCalendarView *view = calendar->GetView();
        QSignalSpy selected(view, &CCalendarView::SignalSelectDate);
        QSignalSpy clicked(view, &CCalendarView::SignalClicked);
        QSignalSpy changed(view, &CCalendarView::SignalChangeDate);
        QList<QString> order;
        connect(view, &CCalendarView::SignalSelectDate, this, [&order] { order << QStringLiteral("select"); });
        connect(view, &CCalendarView::SignalClicked, this, [&order] { order << QStringLiteral("clicked"); });
        press(viewport(), cellCenter(*calendar, QDate(2022, 3, 20)));
        dragTo(viewport(), cellCenter(*calendar, QDate(2022, 3, 10)));
        dragTo(viewport(), cellCenter(*calendar, QDate(2022, 3, 3)));
        release(viewport(), cellCenter(*calendar, QDate(2022, 3, 3)));
        QCOMPARE(order, (QList<QString>{QStringLiteral("select"), QStringLiteral("clicked")}));
        QCOMPARE(selected.at(0).at(0).toDate(), QDate(2022, 3, 3));
        QCOMPARE(selected.at(0).at(1).toDate(), QDate(2022, 3, 20));
        QCOMPARE(clicked.at(0).at(0).toDate(), QDate(2022, 3, 3));
        QCOMPARE(changed.count(), 0);
    }

    // The press decides: it lands on the 5th, before the limit of the 10th, so even a release on
    // the allowed 12th reports nothing.
    void pressOutsideLimitsEmitsNothing()
    {
        calendar->SetDateRange(QDate(2022, 3, 10), QDate(2022, 3, 25));
        CCalendarView *view = calendar->GetView();
        QSignalSpy clicked(view, &CCalendarView::SignalClicked);
        QSignalSpy changed(view, &CCalendarView::SignalChangeDate);
        QSignalSpy selected(view, &CCalendarView::SignalSelectDate);
        press(viewport(), cellCenter(*calendar, QDate(2022, 3, 5)));
        release(viewport(), cellCenter(*calendar, QDate(2022, 3, 12)));
        // Counts cannot be negative, so a sum of 0 means that each of them is 0.
        QCOMPARE(clicked.count() + changed.count() + selected.count(), 0);
    }

    // A press on a day of another month starts no range. Moving to 8 March before the release
    // marks nothing more, and the reported day is the pressed one, 27 February.
    void pressOnNeighbouringMonthReportsThatDay()
    {
        CCalendarView *view = calendar->GetView();
        QSignalSpy clicked(view, &CCalendarView::SignalClicked);
        QSignalSpy changed(view, &CCalendarView::SignalChangeDate);
        QSignalSpy selected(view, &CCalendarView::SignalSelectDate);
        const QDate neighbour(2022, 2, 27);
        press(viewport(), cellCenter(*calendar, neighbour));
        dragTo(viewport(), cellCenter(*calendar, QDate(2022, 3, 8)));
        QVERIFY(view->selectionModel()->selectedIndexes().size() <= 1);
        release(viewport(), cellCenter(*calendar, QDate(2022, 3, 8)));
        QCOMPARE(selected.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDate(), neighbour);
        QCOMPARE(clicked.at(0).at(0).toDate(), neighbour);
    }

    // Cells of the next month cannot join the range. The release on 2 April therefore leaves the
    // end at 31 March, the last cell the drag marked.
    void releaseInNextMonthReportsLastMarkedCell()
    {
        CCalendarView *view = calendar->GetView();
        QSignalSpy selected(view, &CCalendarView::SignalSelectDate);
        press(viewport(), cellCenter(*calendar, QDate(2022, 3, 28)));
        dragTo(viewport(), cellCenter(*calendar, QDate(2022, 3, 31)));
        release(viewport(), cellCenter(*calendar, QDate(2022, 4, 2)));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toDate(), QDate(2022, 3, 28));
        QCOMPARE(selected.at(0).at(1).toDate(), QDate(2022, 3, 31));
    }

    // The whole sequence of press, double click and release on one cell gives no click signal.
    void doubleClickReportsNoDate()
    {
        CCalendarView *view = calendar->GetView();
        QSignalSpy clicked(view, &CCalendarView::SignalClicked);
        const QPoint at = cellCenter(*calendar, QDate(2022, 3, 9));
        press(viewport(), at);
        QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, at);
        release(viewport(), at);
        QCOMPARE(clicked.count(), 0);
    }

    // One month is paged for each full 120 of wheel delta, backwards when positive. 119 gives no
    // step, 240 goes two months back to January and -120 one ahead to April; the day stays 15.
    void wheelPagesByMonths_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<QDate>("shown");
        QTest::newRow("119") << 119 << QDate(2022, 3, 15);
        QTest::newRow("240") << 240 << QDate(2022, 1, 15);
        QTest::newRow("-120") << -120 << QDate(2022, 4, 15);
    }

    void wheelPagesByMonths()
    {
        QFETCH(int, delta);
        QFETCH(QDate, shown);
        CCalendarView *view = calendar->GetView();
        QSignalSpy show(view, &CCalendarView::SignalShowDate);
        const QPoint at = cellCenter(*calendar, QDate(2022, 3, 15));
        // The delta goes in as the angle delta, with the pixel delta left empty.
        QWheelEvent wheel(at, viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &wheel);
        // The shown date is reported once even when the delta is too small to page.
        QCOMPARE(show.count(), 1);
        QCOMPARE(show.at(0).at(0).toDate(), shown);
        QCOMPARE(calendar->GetYearShown(), shown.year());
        QCOMPARE(calendar->GetMonthShown(), shown.month());
    }

    // Item views normally use arrows, Home and Page Up to move the current cell. This one lets
    // them through to its parent and changes no date.
    void keysReachParent()
    {
        Parent parent;
        // Declared after its parent and so destroyed before it; in the other order the parent
        // would try to delete an object on the stack.
        CCalendarView view(&parent);
        CCalendarModel model;
        view.setModel(&model);
        parent.show();
        view.setFocus();
        QSignalSpy changed(&view, &CCalendarView::SignalChangeDate);
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_A})
            QTest::keyClick(&view, key);
        QCOMPARE(parent.keys, (QList<int>{Qt::Key_Left, Qt::Key_Down, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_A}));
        QCOMPARE(changed.count(), 0);
    }

    void enterAndLeaveAreReported()
    {
        CCalendarView *view = calendar->GetView();
        QSignalSpy entered(view, &CCalendarView::SignalEnterCalendar);
        QSignalSpy left(view, &CCalendarView::SignalLeaveCalendar);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(view, &enter);
        QEvent leave(QEvent::Leave);
        // Leaving is noticed on the viewport, whereas entering was sent to the view itself.
        QApplication::sendEvent(viewport(), &leave);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);
    }
};

QTEST_MAIN(TestCalendarView)
#include "tst_calendarview.moc"
