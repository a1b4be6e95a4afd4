/*
 * Drives the panel that joins a calendar with a time edit, mostly through real mouse clicks, and
 * checks the signals it sends and where its popups and overlay lie. The tests build their panels
 * on the stack, so only the application locale and the static button captions can leak from one
 * test to the next; init() resets the first and the caption test puts back the second. Tests that
 * click the panel or check popup positions show it first and wait for exposure, because layout
 * positions and visibility can be relied on only then.
 */
#include "DateEditTestSupport.h"

#include "Button/PrimaryButton.h"
#include "Button/PushButton.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarWidget.h"
#include "calendar/MonthTimeEditPopup.h"
#include "calendar/TimeEdit.h"
#include "calendar/TimeListViewPopup.h"
#include "calendar/YearTimeEditPopup.h"
#include "foundation/Initialization.h"
#include "Label/Label.h"
#include "itemviews/CustomStateListView.h"
#include "widgets/Frame.h"
#include "common/TestSupport.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>

using namespace Tovalin;
using DateEditTest::innerEdit;

namespace {

// Clicks the time edit's text at a character position, as a user points
// into one of its sections.
void clickTimeAt(CTimeEdit *edit, int position)
{
    QLineEdit *text = innerEdit(edit);
    // The cursor has to move first, because the input method query returns the rectangle of the
    // cursor where it now stands, and that is where the click lands. In "9:30:15 AM", position 2
    // gives a click on the minutes and position 9 one inside the AM text.
    text->setCursorPosition(position);
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, text->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
}

// Finds the sheet that the panel lays over its calendar while a picker is open. Returns null when
// the panel has no such child, so callers test the pointer before using it.
QFrame *overlayOf(CCalendarTimeWidget &panel)
{
    for (QFrame *frame : panel.findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly)) {
        // findChildren also returns subclasses of QFrame, such as labels. Comparing the
        // meta-object keeps only a plain QFrame.
        if (frame->metaObject() == &QFrame::staticMetaObject)
            return frame;
    }
    return nullptr;
}

// Finds the row with the time edit and buttons by its object name, among direct children only, so
// an equally named frame deeper in the panel is not picked up.
CFrame *bottomRow(CCalendarTimeWidget &panel)
{
    return panel.findChild<CFrame *>(QStringLiteral("m_pFrame"), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestCalendarTimeWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The dates below are built in local time. A fixed zone gives them the same distance from
        // 1970 on every machine.
        DateEditTest::pinTimeZone("UTC");
    }

    void init()
    {
        // Runs before each test, so the English locale set by amPmSectionClosesThePopups() does
        // not reach the tests after it.
        InitGuiLocale(QLocale(QLocale::Chinese, QLocale::China));
    }

    void form()
    {
        CCalendarTimeWidget panel;
        QCOMPARE(panel.objectName(), QStringLiteral("CCalendarTimeWidgetClassUi"));
        QCOMPARE(panel.width(), 256);
        QCOMPARE(bottomRow(panel)->maximumHeight(), 48);
        QCOMPARE(panel.GetConfirmBtn()->text(), QStringLiteral("确定"));
        QCOMPARE(panel.GetCurrentBtn()->text(), QStringLiteral("今天"));
        QCOMPARE(CCalendarTimeWidget::weekText(), QStringLiteral("本周"));
        QCOMPARE(panel.GetTimeEdit()->buttonSymbols(), QAbstractSpinBox::NoButtons);
        // The panel is never shown here, so isVisible() would be false for every child. isHidden()
        // tells whether the label itself was hidden.
        QVERIFY(panel.GetTimeLabel()->isHidden());
        // The time list does not exist yet; timeListSitsOnTheBottomRow() gets one by clicking into
        // the time edit.
        QCOMPARE(panel.GetTimeListView(), nullptr);
    }

    // Captions are static and a panel takes them over when it is built: the earlier panel keeps
    // its text, and the later one keeps "OK" even after the captions have changed back.
    void captionsApplyToLaterPanels()
    {
        CCalendarTimeWidget earlier;
        CCalendarTimeWidget::setButtonText(QStringLiteral("OK"), QStringLiteral("Now"), QStringLiteral("Week"));
        CCalendarTimeWidget later;
        // Restored before the first comparison, because a failing QCOMPARE leaves the function at
        // once and would pass the English captions on to later tests.
        CCalendarTimeWidget::setButtonText(QStringLiteral("确定"), QStringLiteral("今天"), QStringLiteral("本周"));
        QCOMPARE(earlier.GetConfirmBtn()->text(), QStringLiteral("确定"));
        QCOMPARE(later.GetConfirmBtn()->text(), QStringLiteral("OK"));
        QCOMPARE(later.GetCurrentBtn()->text(), QStringLiteral("Now"));
        QCOMPARE(CCalendarTimeWidget::weekText(), QStringLiteral("本周"));
    }

    // Each confirm click sends the confirm signal, but the date signal follows only when the value
    // differs from the one last set. Confirming 9:30:15 untouched gives counts of 1 and 0; after
    // an edit to 10:00:00 they are 2 and 1.
    void confirmReportsOnlyAChange()
    {
        CCalendarTimeWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QDateTime set(QDate(2019, 11, 14), QTime(9, 30, 15));
        panel.SetDateTime(set);
        QSignalSpy confirmed(&panel, &CCalendarTimeWidget::SignalClickedConfirmBtn);
        QSignalSpy changed(&panel, &CCalendarTimeWidget::SignalDateChanged);
        QTest::mouseClick(panel.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(changed.count(), 0);

        panel.GetTimeEdit()->setTime(QTime(10, 0, 0));
        QTest::mouseClick(panel.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(confirmed.count(), 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toDateTime(), QDateTime(QDate(2019, 11, 14), QTime(10, 0, 0)));
        // The argument goes in as UTC and must still be UTC afterwards, so GetDateTime() fills in
        // the value without replacing the caller's time spec.
        QDateTime read(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        panel.GetDateTime(read);
        QCOMPARE(read.timeSpec(), Qt::UTC);
        QCOMPARE(read.time(), QTime(10, 0, 0));
    }

    // The same one-second edit is confirmed on both sides of the epoch. 1 June 1969 12:00:01 lies
    // 18446399 seconds before it and is not reported, while 2 January 1970 12:00:01 lies 129601
    // seconds after it and is.
    void confirmBefore1970ReportsNothing()
    {
        CCalendarTimeWidget panel;
        // The limits are widened before the date is set, so that neither test date falls outside
        // them.
        panel.SetDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
        panel.SetDateTime(QDateTime(QDate(1969, 6, 1), QTime(12, 0, 0)));
        panel.GetTimeEdit()->setTime(QTime(12, 0, 1));
        QSignalSpy changed(&panel, &CCalendarTimeWidget::SignalDateChanged);
        QTest::mouseClick(panel.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(changed.count(), 0);
        panel.SetDateTime(QDateTime(QDate(1970, 1, 2), QTime(12, 0, 0)));
        panel.GetTimeEdit()->setTime(QTime(12, 0, 1));
        QTest::mouseClick(panel.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
    }

    void timeListSitsOnTheBottomRow()
    {
        CCalendarTimeWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.SetDateTime(QDateTime(QDate(2019, 11, 14), QTime(9, 30, 15)));
        QSignalSpy popup(&panel, &CCalendarTimeWidget::SignalPopup);
        // Position 3 falls in the minutes, so the list opens with minute 30 current.
        clickTimeAt(panel.GetTimeEdit(), 3);
        auto *list = qobject_cast<CTimeListViewPopup *>(panel.GetTimeListView());
        QVERIFY(list);
        QVERIFY(list->isVisible());
        QCOMPARE(list->parentWidget(), static_cast<QWidget *>(&panel));
        QCOMPARE(list->x(), bottomRow(panel)->x());
        // QRect::bottom() is y + height - 1, so adding 1 gives the first pixel row below the list,
        // which must be the top of the bottom row.
        QCOMPARE(list->geometry().bottom() + 1, bottomRow(panel)->y());
        QCOMPARE(popup.count(), 1);
        QCOMPARE(popup.first().first().toBool(), true);
        QCOMPARE(list->minuteList()->currentIndex().data().toString(), QStringLiteral("30"));

        // A pick in the list reaches the edit.
        QSignalSpy changed(&panel, &CCalendarTimeWidget::SignalDatetimeChange);
        // Five rows come before minute 0 in the list, so minute 7 is at row 12. Picking it changes
        // 9:30:15 to 9:07:15.
        const QModelIndex seven = list->minuteList()->model()->index(5 + 7, 0);
        // An item scrolled out of view has its rectangle outside the viewport, and the click would
        // miss it.
        list->minuteList()->scrollTo(seven);
        QTest::mouseClick(list->minuteList()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->minuteList()->visualRect(seven).center());
        QCOMPARE(panel.GetTimeEdit()->time(), QTime(9, 7, 15));
        QVERIFY(changed.count() >= 1);

        // A date click closes the list and, by default, the two buttons.
        panel.GetCalendarWidget()->SignalClicked(QDate(2019, 11, 15));
        QVERIFY(!list->isVisible());
        QVERIFY(panel.GetConfirmBtn()->isHidden());
        panel.InitShowAllBtn();
        clickTimeAt(panel.GetTimeEdit(), 0);
        QVERIFY(list->isVisible());
        // Reopening shows the same list object again rather than a new one, so the pointer taken
        // earlier still holds.
        QCOMPARE(panel.GetTimeListView(), static_cast<CFrame *>(list));
    }

    void amPmSectionClosesThePopups()
    {
        InitGuiLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        CCalendarTimeWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.SetDateTime(QDateTime(QDate(2019, 11, 14), QTime(9, 30, 15)));
        QCOMPARE(innerEdit(panel.GetTimeEdit())->text(), QStringLiteral("9:30:15 AM"));
        clickTimeAt(panel.GetTimeEdit(), 2);
        QVERIFY(panel.GetTimeListView()->isVisible());
        // Created after the list has opened, so the only signal counted is the one for closing,
        // which carries false.
        QSignalSpy popup(&panel, &CCalendarTimeWidget::SignalPopup);
        clickTimeAt(panel.GetTimeEdit(), 9);
        QVERIFY(!panel.GetTimeListView()->isVisible());
        QCOMPARE(popup.count(), 1);
        QCOMPARE(popup.first().first().toBool(), false);
    }

    // The first opening starts at the decade of today's date, whatever year the calendar shows;
    // integer division turns 2024 into 2020. The second opening follows the shown year, so 2005
    // gives 2000.
    void yearPopupStartsAtThisYear()
    {
        CCalendarTimeWidget panel;
        panel.SetDateRange(QDate(1990, 1, 1), QDate(2100, 12, 31));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.SetDateTime(QDateTime(QDate(2005, 6, 1), QTime(8, 0)));
        CCalendarWidget *calendar = panel.GetCalendarWidget();
        QCOMPARE(calendar->GetYearShown(), 2005);
        QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, calendar->GetYearLabelRect().center());
        auto *year = panel.findChild<CYearTimeEditPopup *>();
        QVERIFY(year && year->isVisible());
        QCOMPARE(year->decadeStart(), QDate::currentDate().year() / 10 * 10);
        // A click near the lower left corner, away from the year label, closes the popup.
        QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(5, panel.height() - 5));
        QVERIFY(!year->isVisible());
        QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, calendar->GetYearLabelRect().center());
        QVERIFY(year->isVisible());
        QCOMPARE(year->decadeStart(), 2000);
    }

    // Qt Test finds a data function by its name, so this one only passes on the rows of the
    // overlay test, and both tests run with false and true.
    void squeezedPanelOpensPickerWithoutNegativeOverlay_data()
    {
        overlaySparesTheBottomRowOnlyForASingleTimePopup_data();
    }

    void squeezedPanelOpensPickerWithoutNegativeOverlay()
    {
        QFETCH(bool, single);
        CCalendarTimeWidget panel;
        panel.setSingleTimePopUp(single);
        // At 60 pixels the navigation bar and bottom row leave no room between them, so a plain
        // subtraction for the overlay height would go below zero. The expected minimum is 0,
        // without Qt's warning about negative sizes.
        panel.setFixedHeight(60);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        Test::WarningCollector warnings;
        QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, panel.GetCalendarWidget()->GetMonthLabelRect().center());
        QVERIFY(panel.findChild<CMonthTimeEditPopup *>()->isVisible());
        QVERIFY2(!warnings.contains(QStringLiteral("Negative sizes")), qPrintable(warnings.messages().join('\n')));
        QFrame *overlay = overlayOf(panel);
        QVERIFY(overlay && overlay->isVisible());
        QCOMPARE(overlay->minimumHeight(), 0);
    }

    void overlaySparesTheBottomRowOnlyForASingleTimePopup_data()
    {
        QTest::addColumn<bool>("single");
        QTest::newRow("plain") << false;
        QTest::newRow("single time") << true;
    }

    void overlaySparesTheBottomRowOnlyForASingleTimePopup()
    {
        QFETCH(bool, single);
        CCalendarTimeWidget panel;
        panel.setSingleTimePopUp(single);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy yearChange(&panel, &CCalendarTimeWidget::SignalYearChange);
        CCalendarWidget *calendar = panel.GetCalendarWidget();
        QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, calendar->GetMonthLabelRect().center());
        QVERIFY(panel.findChild<CMonthTimeEditPopup *>()->isVisible());
        QFrame *overlay = overlayOf(panel);
        QVERIFY(overlay && overlay->isVisible());
        QCOMPARE(overlay->y(), calendar->GetNavBarFrameRect().height() + calendar->GetTittleFrameHeight());
        // With a single time popup the overlay stops at the top of the bottom row, which stays
        // usable; otherwise it reaches the lower edge of the panel.
        const int bottom = single ? bottomRow(panel)->y() : panel.height();
        QCOMPARE(overlay->geometry().bottom() + 1, bottom);
        QCOMPARE(yearChange.last().first().toBool(), false);

        // Emitting the panel's own signal closes the picker and overlay together. The year signal,
        // false while the picker was open, then reports true.
        emit panel.ClocePopWindow();
        QVERIFY(!overlay->isVisible());
        QVERIFY(!panel.findChild<CMonthTimeEditPopup *>()->isVisible());
        QCOMPARE(yearChange.last().first().toBool(), true);
    }

    // On this panel, asking for the tips label to be hidden leaves it showing once it has a text.
    void tipsLabelAlwaysShows()
    {
        CCalendarTimeWidget panel;
        panel.SetTipsLabelName(QStringLiteral("Recordings"));
        panel.SetTipsLabelVisible(false);
        auto *tips = panel.GetCalendarWidget()->findChild<QLabel *>(QStringLiteral("m_TipsLabel"));
        QVERIFY(tips);
        QVERIFY(!tips->isHidden());
    }

    void dayOnlyAndGridOnlyRows()
    {
        CCalendarTimeWidget day;
        day.InitDayCalendard();
        QVERIFY(day.GetTimeEdit()->isHidden());
        QCOMPARE(day.GetCurrentBtn()->width(), 160);
        QCOMPARE(day.GetConfirmBtn()->width(), 72);
        CCalendarTimeWidget grid;
        grid.InitTableCalendard();
        QVERIFY(bottomRow(grid)->isHidden());
    }
};

// The test class is declared in a source file, so the .moc include below must stay: it brings in
// the generated code that Q_OBJECT needs to link.
DATE_EDIT_TEST_MAIN(TestCalendarTimeWidget)
#include "tst_calendartimewidget.moc"
