/*
 * Tests the calendar widget as a whole: selection, limits, paging, colours, labels and the order
 * of its signals. init() opens a calendar at 15 March 2022 for each test and cleanup() deletes it,
 * so the expected values count from that date. Two notions run through the tests and must be kept
 * apart: the selected date, and the page shown with its current cell, which can move while the
 * selection stays. The year suffix is static, and the test that changes it sets it back.
 */
#include "CalendarTestSupport.h"

#include "Button/IconStatusButton.h"
#include "common/TestSupport.h"
#include "Label/Label.h"
#include "calendar/MonthTimeEditPopup.h"

#include <QtTest/QtTest>

using namespace Tovalin;
using namespace CalendarTest;

class TestCalendarWidget : public QObject
{
    Q_OBJECT
private:
    CCalendarWidget *calendar = nullptr;
    // Names of the signals in the order they arrived, filled by the connections made in record().
    QStringList order;

    // Starts the log. Call it once in a test, after the set-up: earlier signals are then left out,
    // and a second call would connect again and log each signal twice. The connections end when
    // cleanup() deletes the calendar.
    void record()
    {
        order.clear();
        connect(calendar, &CCalendarWidget::SignalDateChanged, this, [this] { order << QStringLiteral("date"); });
        connect(calendar, &CCalendarWidget::SignalYearMonthChanged, this,
                [this] { order << QStringLiteral("page"); });
        connect(calendar, &CCalendarWidget::SignalSelectionChanged, this,
                [this] { order << QStringLiteral("selection"); });
        connect(calendar, &CCalendarWidget::SignalChangeDate, this, [this] { order << QStringLiteral("change"); });
        connect(calendar, &CCalendarWidget::SignalClicked, this, [this] { order << QStringLiteral("clicked"); });
    }
    void click(const QDate &date) { clickDay(*calendar, date); }
    // Looks a navigation button up by object name and gives null for an unknown one. The tests use
    // the result unchecked, so renaming a button in the widget breaks them here.
    CIconStatusButton *button(const char *name) const
    {
        return calendar->findChild<CIconStatusButton *>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase() { fixLocale(); }

    void init()
    {
        calendar = showSundayCalendar(QDate(2022, 3, 15));
        QVERIFY(QTest::qWaitForWindowExposed(calendar));
    }

    void cleanup()
    {
        delete calendar;
        calendar = nullptr;
    }

    // "date" appears only when the day differs from the selected one. "selection" appears then
    // too, and also when the line edit was in empty mode, since picking the same day fills it
    // again. "page", "change" and "clicked" come with every click.
    void clickOrder_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("new date") << QDate(2022, 3, 9) << false
                                  << QStringList{"date", "page", "selection", "change", "clicked"};
        QTest::newRow("same date") << QDate(2022, 3, 15) << false << QStringList{"page", "change", "clicked"};
        QTest::newRow("same date, empty") << QDate(2022, 3, 15) << true
                                          << QStringList{"page", "selection", "change", "clicked"};
        QTest::newRow("new date, empty") << QDate(2022, 3, 9) << true
                                         << QStringList{"date", "page", "selection", "change", "clicked"};
    }

    void clickOrder()
    {
        QFETCH(QDate, date);
        QFETCH(bool, empty);
        QFETCH(QStringList, expected);
        // Set before record(), so that whatever this call may emit stays out of the log.
        calendar->seLineditEmptyMode(empty);
        record();
        click(date);
        QCOMPARE(order, expected);
        // Any pick ends the empty mode, even one of the day already selected.
        QVERIFY(!calendar->IsLineEditEmptyMode());
        QCOMPARE(calendar->GetSelectedDate(), date);
    }

    // A date beyond a limit is moved to that limit instead of being refused: 2 May 2022 becomes 31
    // March, and 2 May 2021 becomes 1 March. Each call changes the selection, so each sends one
    // signal.
    void selectedDateClampsToLimits()
    {
        calendar->SetDateRange(QDate(2022, 3, 1), QDate(2022, 3, 31));
        QSignalSpy selection(calendar, &CCalendarWidget::SignalSelectionChanged);
        calendar->SetSelectedDate(QDate(2022, 5, 2));
        QCOMPARE(calendar->GetSelectedDate(), QDate(2022, 3, 31));
        QCOMPARE(selection.count(), 1);
        calendar->SetSelectedDate(QDate(2021, 5, 2));
        QCOMPARE(calendar->GetSelectedDate(), QDate(2022, 3, 1));
        QCOMPARE(selection.count(), 2);
    }

    // Limits given in the wrong order are exchanged. 15 March lies between 1 February and 30
    // April, so the selection is not moved and no signal is sent.
    void reversedRangeIsSwapped()
    {
        QSignalSpy selection(calendar, &CCalendarWidget::SignalSelectionChanged);
        calendar->SetDateRange(QDate(2022, 4, 30), QDate(2022, 2, 1));
        QCOMPARE(calendar->GetMinimumDate(), QDate(2022, 2, 1));
        QCOMPARE(calendar->GetMaximumDate(), QDate(2022, 4, 30));
        QCOMPARE(selection.count(), 0);
    }

    // With the maximum in the shown month, only the next-month button is disabled. The next-year
    // button can still be clicked, but the page stays at March 2022, as March 2023 is past the
    // limit.
    void maximumMonthDisablesNextMonthOnly()
    {
        calendar->SetMaximumDate(QDate(2022, 3, 20));
        QVERIFY(!button("m_pNextMonth")->isEnabled());
        QVERIFY(button("m_pNextYear")->isEnabled());
        QVERIFY(button("m_pPrevMonth")->isEnabled());
        QTest::mouseClick(button("m_pNextYear"), Qt::LeftButton);
        QCOMPARE(calendar->GetYearShown(), 2022);
        QCOMPARE(calendar->GetMonthShown(), 3);
    }

    // Going from 31 January to February 2021 caps the day at 28, the last of that month. Only the
    // current cell moves; the selected date stays at 31 January.
    void currentYearMonthCapsTheDay()
    {
        calendar->SetSelectedDate(QDate(2022, 1, 31));
        calendar->SetCurrentYearMonth(2021, 2);
        const QModelIndex current = calendar->GetView()->currentIndex();
        // The current index holds only a row and a column, so the model has to turn it into a
        // date.
        QCOMPARE(calendar->GetModel()->DateForCell(current.row(), current.column()), QDate(2021, 2, 28));
        QCOMPARE(calendar->GetSelectedDate(), QDate(2022, 1, 31));
    }

    void monthOutsideTheYearIsRefused_data()
    {
        QTest::addColumn<int>("month");
        QTest::newRow("0") << 0;
        QTest::newRow("13") << 13;
    }

    // 0 and 13 are the first values outside 1 to 12 on either side. Both give a warning and leave
    // the page at March.
    void monthOutsideTheYearIsRefused()
    {
        QFETCH(int, month);
        Test::WarningCollector warnings;
        calendar->SetCurrentYearMonth(2022, month);
        QVERIFY(warnings.contains(QStringLiteral("CCalendarWidget::SetCurrentYearMonth: ")));
        QCOMPARE(calendar->GetMonthShown(), 3);
        // The list of month names starts at index 0, so March, month 3, is entry 2.
        QCOMPARE(calendar->GetCurrentSelMonthName(), CMonthTimeEditPopup::monthFormat().at(2));
    }

    void movesStartFromTheShownMonthWithoutCurrentCell()
    {
        // A drag on another page leaves no current cell on the shown page.
        calendar->SetCurrentYearMonth(2022, 5);
        QWidget *viewport = calendar->GetView()->viewport();
        press(viewport, cellCenter(*calendar, QDate(2022, 5, 10)));
        dragTo(viewport, cellCenter(*calendar, QDate(2022, 5, 12)));
        release(viewport, cellCenter(*calendar, QDate(2022, 5, 12)));
        QVERIFY(!calendar->GetView()->currentIndex().isValid());
        // Without a current cell the step has to count from the page shown: May leads to June,
        // whereas counting from the selected 15 March would lead to April.
        QTest::mouseClick(button("m_pNextMonth"), Qt::LeftButton);
        QCOMPARE(calendar->GetYearShown(), 2022);
        QCOMPARE(calendar->GetMonthShown(), 6);
        // Clears the current cell directly this time. The jump to January 2023 must work without
        // it, and going back a year must then give January 2022.
        calendar->GetView()->selectionModel()->clear();
        calendar->GetView()->setCurrentIndex(QModelIndex());
        calendar->SetCurrentYearMonth(2023, 1);
        QCOMPARE(calendar->GetYearShown(), 2023);
        QTest::mouseClick(button("m_pPrevYear"), Qt::LeftButton);
        QCOMPARE(calendar->GetYearShown(), 2022);
        QCOMPARE(calendar->GetMonthShown(), 1);
    }

    void yearLabelAndFormat()
    {
        calendar->SetSelectedDate(QDate(2019, 6, 1));
        auto *label = calendar->findChild<CLabel *>(QStringLiteral("m_pYearLabel"));
        QCOMPARE(label->GetText(), QString::fromUtf8("2019\xe5\xb9\xb4"));
        // The suffix is shared by all calendars, so it is put back at the end for the tests that
        // follow. The new calendar shows "2019 AD" because it was built after the change.
        CCalendarWidget::setYearFormat(QStringLiteral(" AD"));
        CCalendarWidget later;
        later.SetSelectedDate(QDate(2019, 6, 1));
        QCOMPARE(later.findChild<CLabel *>(QStringLiteral("m_pYearLabel"))->GetText(), QStringLiteral("2019 AD"));
        CCalendarWidget::setYearFormat(QString::fromUtf8("\xe5\xb9\xb4"));
    }

    // With false, the next-year button only sends its signal and the page stays at 2022, leaving
    // the year change to the listener. With true it pages to 2023 itself and the signal count
    // stays at 1.
    void yearClickModeSwitchesOffAndBack()
    {
        QSignalSpy next(calendar, &CCalendarWidget::SignalNextYearClickChange);
        calendar->OnYearClickChange(false);
        QTest::mouseClick(button("m_pNextYear"), Qt::LeftButton);
        QCOMPARE(next.count(), 1);
        QCOMPARE(calendar->GetYearShown(), 2022);
        calendar->OnYearClickChange(true);
        QTest::mouseClick(button("m_pNextYear"), Qt::LeftButton);
        QCOMPARE(next.count(), 1);
        QCOMPARE(calendar->GetYearShown(), 2023);
    }

    // The colour lists treat a second entry for the same day differently. For background, day and
    // weekday colours the first one stays, so red, green and gray win; for the mark colour the
    // last one wins. An invalid QColor means that the day has no entry.
    void colourListRules()
    {
        const QDate day(2022, 3, 10);
        calendar->SetDayBackgroundColor(day, Qt::red);
        calendar->SetDayBackgroundColor(day, Qt::blue);
        QCOMPARE(calendar->GetBackgroundColorByTickType(day), QColor(Qt::red));
        calendar->SetDayColor(day, Qt::green);
        calendar->SetDayColor(day, Qt::yellow);
        QCOMPARE(calendar->GetDayColorByTickType(day), QColor(Qt::green));
        calendar->SetDayMarkColor(day, Qt::cyan);
        calendar->SetDayMarkColor(day, Qt::magenta);
        QCOMPARE(calendar->GetColorByTickType(day), QColor(Qt::magenta));
        // Setting a mark has also dropped the day and background colours of that date.
        QCOMPARE(calendar->GetDayColorByTickType(day), QColor());
        QCOMPARE(calendar->GetBackgroundColorByTickType(day), QColor());
        calendar->SetWeekDayColor(day, Qt::gray);
        calendar->SetWeekDayColor(day, Qt::black);
        // Takes away the mark only; the weekday colour of the same date stays.
        calendar->RemoveDayMark(day);
        QCOMPARE(calendar->GetColorByTickType(day), QColor());
        QCOMPARE(calendar->GetWeekDayColorByTickType(day), QColor(Qt::gray));
        calendar->SetDayColor(day.addDays(1), Qt::gray);
        calendar->SetDayMarkColor(day.addDays(2), Qt::gray);
        // Removes by colour across the lists and dates: the weekday colour of the 10th, the day
        // colour of the 11th and the mark of the 12th are all gray and all go.
        calendar->RemoveAllDayMarkByColor(Qt::gray);
        QCOMPARE(calendar->GetWeekDayColorByTickType(day), QColor());
        QCOMPARE(calendar->GetDayColorByTickType(day.addDays(1)), QColor());
        QCOMPARE(calendar->GetColorByTickType(day.addDays(2)), QColor());
        calendar->SetDayBackgroundColor(day, Qt::red);
        QEvent leave(QEvent::Leave);
        // Background colours last only until the mouse leaves the grid, so they have to be set
        // again after that.
        QApplication::sendEvent(calendar->GetView()->viewport(), &leave);
        QCOMPARE(calendar->GetBackgroundColorByTickType(day), QColor());
    }

    // An empty name does not erase the earlier text. Setting a name does not show the label
    // either; that takes the separate visibility call.
    void tipsLabelKeepsTextOnEmpty()
    {
        auto *tips = calendar->findChild<CLabel *>(QStringLiteral("m_TipsLabel"));
        calendar->SetTipsLabelName(QStringLiteral("Pick a day"));
        calendar->SetTipsLabelName(QString());
        QCOMPARE(tips->GetText(), QStringLiteral("Pick a day"));
        QVERIFY(!tips->isVisible());
        calendar->SetTipsLabelVisible(true);
        QVERIFY(tips->isVisible());
    }

    // These switches change the object names of child widgets. The names serve as a record of the
    // state, and lookups by name depend on them.
    void stateNamesAndOverlay()
    {
        calendar->SetBottomLinerShow(true);
        QVERIFY(calendar->findChild<QWidget *>(QStringLiteral("m_ShowBottomLine")));
        calendar->setMonthLabelRed(true);
        QVERIFY(calendar->findChild<QWidget *>(QStringLiteral("m_pMonthPopLabel")));
        calendar->SetWeekMode(true);
        QCOMPARE(calendar->GetView()->objectName(), QStringLiteral("m_weekMode"));
        calendar->OnPopup(true);
        // The overlay is found by the name it carries while shown; once hidden it is the same
        // object under another name.
        QWidget *overlay = calendar->findChild<QWidget *>(QStringLiteral("m_pFrame_show"));
        QVERIFY(overlay && overlay->isVisible());
        QCOMPARE(overlay->pos(), QPoint(0, 0));
        calendar->OnPopup(false);
        QCOMPARE(overlay->objectName(), QStringLiteral("m_pFrame_hide"));
        QVERIFY(!overlay->isVisible());
    }

    // A drag sends one date signal for the whole range. The overload with two arguments returns 3
    // to 8 March, while the single selected date remains the 15th, so the two are kept separately.
    void rangeDragReportsRange()
    {
        QSignalSpy changed(calendar, &CCalendarWidget::SignalDateChanged);
        QWidget *viewport = calendar->GetView()->viewport();
        press(viewport, cellCenter(*calendar, QDate(2022, 3, 3)));
        dragTo(viewport, cellCenter(*calendar, QDate(2022, 3, 8)));
        release(viewport, cellCenter(*calendar, QDate(2022, 3, 8)));
        QCOMPARE(changed.count(), 1);
        QDate begin;
        QDate end;
        calendar->GetSelectedDate(begin, end);
        QCOMPARE(begin, QDate(2022, 3, 3));
        QCOMPARE(end, QDate(2022, 3, 8));
        QCOMPARE(calendar->GetSelectedDate(), QDate(2022, 3, 15));
    }
};

QTEST_MAIN(TestCalendarWidget)
#include "tst_calendarwidget.moc"
