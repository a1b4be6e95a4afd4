/*
 * Tests the widget that picks a begin and an end through two calendar panels, with one bottom
 * label, one confirm button and an optional list of named quick ranges. Ranges go in through
 * SetDate, SetDateTime, the Today button or a click on a quick range. The checks then read the
 * label, its object name, the state of the confirm button and the signals. An invalid or reversed
 * range must show a warning and must not be reported. The zone and locale are fixed once at the
 * start, because the expected texts follow the locale's formats.
 */
#include "Button/PrimaryButton.h"
#include "Button/PushButton.h"
#include "Label/Label.h"
#include "calendar/BeginEndCalendarWidget.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarView.h"
#include "calendar/TimeEdit.h"
#include "foundation/LocaleFormat.h"
#include "itemviews/CustomStateListView.h"
#include "CalendarTestSupport.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

#include <ctime>
#include <memory>

using namespace Tovalin;
using namespace CalendarTest;

namespace {

// Builds the expected bottom text for a date range. It reads the format at each call, so it
// follows the locale that initTestCase has set.
QString dates(const QDate &begin, const QDate &end)
{
    return begin.toString(GetLocaleDateFormat()) + QStringLiteral(" - ") + end.toString(GetLocaleDateFormat());
}

// The label is found by its object name. findChild returns null when nothing matches, so renaming
// that label makes this helper crash rather than fail a comparison.
QString tipsTitle(CCalendarTimeWidget *panel)
{
    return panel->GetCalendarWidget()->findChild<CLabel *>(QStringLiteral("m_TipsLabel"))->GetText();
}

// Looks at direct children only, so a frame of the same name deeper in the panel is not picked up.
QWidget *bottomRow(CCalendarTimeWidget *panel)
{
    return panel->findChild<QWidget *>(QStringLiteral("m_pFrame"), Qt::FindDirectChildrenOnly);
}

// visualRect is in viewport coordinates, so the click goes to the viewport. The list must be
// visible and laid out first, which is why callers turn it on and wait for the window.
void clickRow(CCustomStateListView *list, int row)
{
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class TestBeginEndCalendar : public QObject
{
    Q_OBJECT
private:
    // Returns a parentless widget that the caller owns. It is shown but not waited for; tests that
    // depend on the layout wait themselves.
    std::unique_ptr<CBeginEndCalendarWidget> make(bool withTime)
    {
        std::unique_ptr<CBeginEndCalendarWidget> widget(new CBeginEndCalendarWidget(nullptr, withTime));
        widget->show();
        return widget;
    }
    QString bottomText(CBeginEndCalendarWidget *widget) const { return widget->GetBottomLabel()->GetText(); }

private slots:
    void initTestCase()
    {
        // tzset makes the C library read TZ again, so local date-times mean the same on each
        // machine.
        qputenv("TZ", "Asia/Shanghai");
        tzset();
        fixLocale();
    }

    void defaultForm()
    {
        CBeginEndCalendarWidget widget;
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QCOMPARE(widget.size(), QSize(512, 368));
        QCOMPARE(widget.GetCalendarFlag(), CBeginEndCalendarWidget::CalendarFlags(CBeginEndCalendarWidget::CalendarDate));
        QCOMPARE(widget.GetSkipFlag(),
                 CBeginEndCalendarWidget::SkipInterfaceFlags(CBeginEndCalendarWidget::SkipTipsDisabled));
        QVERIFY(!widget.GetSkipList()->isVisible());
        const QDate today = QDate::currentDate();
        QCOMPARE(bottomText(&widget), dates(today, today));
        // The object name follows the state of the label: m_pLabelToday for a normal range,
        // m_pLabelWarning for a refused one.
        QCOMPARE(widget.GetBottomLabel()->objectName(), QStringLiteral("m_pLabelToday"));
        QCOMPARE(tipsTitle(widget.GetBeginCalendarWidget()), QStringLiteral("开始时间"));
        QCOMPARE(tipsTitle(widget.GetEndCalendarWidget()), QStringLiteral("结束时间"));
        // The panels' own confirm buttons and bottom rows stay hidden in the date form. The window
        // itself is shown, so isVisible() is not false merely because the top level is hidden.
        for (CCalendarTimeWidget *panel : {widget.GetBeginCalendarWidget(), widget.GetEndCalendarWidget()}) {
            QVERIFY(!panel->GetConfirmBtn()->isVisible());
            QVERIFY(!bottomRow(panel)->isVisible());
        }
        QCOMPARE(widget.GetConfirmBtn()->text(), QStringLiteral("确定"));
        QCOMPARE(widget.GetTodayBtn()->text(), QStringLiteral("今天"));
        QCOMPARE(widget.GetConfirmBtn()->size(), QSize(80, 32));

        widget.SetSkipFlag(CBeginEndCalendarWidget::SkipListVisible);
        // The list adds its own width: 512 + 121 = 633.
        QCOMPARE(widget.width(), 633);
        QVERIFY(widget.GetSkipList()->isVisible());
        QCOMPARE(widget.GetSkipList()->width(), 121);
    }

    void dateTimeForm()
    {
        auto widget = make(true);
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        // The form with times is 40 pixels higher than the date form's 368, and its width does not
        // change.
        QCOMPARE(widget->height(), 408);
        QCOMPARE(widget->width(), 512);
        QVERIFY(bottomRow(widget->GetBeginCalendarWidget())->isVisible());
        QVERIFY(widget->GetBeginCalendarWidget()->GetTimeEdit()->isVisible());
    }

    void reversedDatesWarn()
    {
        CBeginEndCalendarWidget widget;
        QSignalSpy ranges(&widget, &CBeginEndCalendarWidget::SignalDateChanged);
        // The begin is ten days after the end. The widget is never shown in this test, so the
        // check must not depend on a paint or a show event.
        widget.SetDate(QDate(2019, 11, 20), QDate(2019, 11, 10));
        QCOMPARE(bottomText(&widget), QStringLiteral("结束时间不能早于开始时间"));
        QCOMPARE(widget.GetBottomLabel()->objectName(), QStringLiteral("m_pLabelWarning"));
        QVERIFY(!widget.GetConfirmBtn()->isEnabled());
        // A disabled button takes no click, so the slot is called by name to prove that it refuses
        // a bad range by itself.
        QVERIFY(QMetaObject::invokeMethod(&widget, "OnClickedConfirmBtn"));
        QCOMPARE(ranges.count(), 0);

        // A valid range turns the label back to normal.
        widget.SetDate(QDate(2019, 11, 10), QDate(2019, 11, 20));
        QCOMPARE(bottomText(&widget), dates(QDate(2019, 11, 10), QDate(2019, 11, 20)));
        QCOMPARE(widget.GetBottomLabel()->objectName(), QStringLiteral("m_pLabelToday"));
        QVERIFY(widget.GetConfirmBtn()->isEnabled());
    }

    void equalDatesConfirm()
    {
        auto widget = make(false);
        QSignalSpy ranges(widget.get(), &CBeginEndCalendarWidget::SignalDateChanged);
        QSignalSpy clicks(widget.get(), &CBeginEndCalendarWidget::SignalClickedConfirmBtn);
        // A range of a single day is valid: the end may equal the begin, it just may not come
        // before it.
        widget->SetDate(QDate(2019, 11, 10), QDate(2019, 11, 10));
        QVERIFY(widget->GetConfirmBtn()->isEnabled());
        QTest::mouseClick(widget->GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(ranges.count(), 1);
        QCOMPARE(ranges.at(0).at(0).toDate(), QDate(2019, 11, 10));
        QCOMPARE(ranges.at(0).at(1).toDate(), QDate(2019, 11, 10));
        // One click on confirm gives both signals, the one carrying the range and the plain one.
        QCOMPARE(clicks.count(), 1);
    }

    void invalidDateTime_data()
    {
        QTest::addColumn<bool>("onBegin");
        QTest::newRow("begin") << true;
        QTest::newRow("end") << false;
    }
    void invalidDateTime()
    {
        QFETCH(bool, onBegin);
        auto widget = make(true);
        // This date lies before 1970, the start of Unix time, and the widget must treat it as
        // invalid although QDateTime itself accepts it.
        const QDateTime old(QDate(1969, 6, 1), QTime(12, 0));
        const QDateTime fine(QDate(2019, 11, 10), QTime(8, 0));
        QSignalSpy ranges(widget.get(), &CBeginEndCalendarWidget::SignalDateTimeChanged);
        if (onBegin)
            widget->SetDateTime(old, fine);
        else
            widget->SetDateTime(fine, old);
        // In the "end" row the range is also reversed, yet the invalid-time text is expected, so
        // validity takes precedence over order. In the "begin" row the order is fine and the time
        // is refused all the same.
        QCOMPARE(bottomText(widget.get()), QStringLiteral("当前时间无效"));
        QCOMPARE(widget->GetBottomLabel()->objectName(), QStringLiteral("m_pLabelWarning"));
        QVERIFY(!widget->GetConfirmBtn()->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(widget.get(), "OnClickedConfirmBtn"));
        QCOMPARE(ranges.count(), 0);
    }

    void equalDateTimesConfirm()
    {
        auto widget = make(true);
        // The seconds are not zero, so a confirm that dropped them would fail the comparisons
        // below.
        const QDateTime at(QDate(2019, 11, 10), QTime(8, 30, 15));
        QSignalSpy ranges(widget.get(), &CBeginEndCalendarWidget::SignalDateTimeChanged);
        widget->SetDateTime(at, at);
        const QString format = GetLocaleDateTimeFormat();
        QCOMPARE(bottomText(widget.get()), at.toString(format) + QStringLiteral(" - ") + at.toString(format));
        QVERIFY(widget->GetConfirmBtn()->isEnabled());
        QTest::mouseClick(widget->GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(ranges.count(), 1);
        QCOMPARE(ranges.at(0).at(0).toDateTime(), at);
        QCOMPARE(ranges.at(0).at(1).toDateTime(), at);

        // An end before the begin by one second is refused.
        widget->SetDateTime(at, at.addSecs(-1));
        // The date is the same on both sides here, so the comparison has to include the time down
        // to the second.
        QCOMPARE(bottomText(widget.get()), QStringLiteral("结束时间不能早于开始时间"));
        QVERIFY(!widget->GetConfirmBtn()->isEnabled());
    }

    void todayButton()
    {
        auto widget = make(false);
        // Starts from a reversed range, so the Today button must also clear the warning and enable
        // confirm again.
        widget->SetDate(QDate(2019, 11, 20), QDate(2019, 11, 10));
        QTest::mouseClick(widget->GetTodayBtn(), Qt::LeftButton);
        const QDate today = QDate::currentDate();
        QCOMPARE(widget->GetBeginCalendarWidget()->GetCalendarWidget()->GetSelectedDate(), today);
        QCOMPARE(widget->GetEndCalendarWidget()->GetCalendarWidget()->GetSelectedDate(), today);
        QCOMPARE(bottomText(widget.get()), dates(today, today));
        QVERIFY(widget->GetConfirmBtn()->isEnabled());
    }

    void clearSelectedDate()
    {
        CBeginEndCalendarWidget widget;
        widget.SetDate(QDate(2019, 11, 10), QDate(2019, 11, 12));
        // With nothing selected there is no range to confirm: the button is disabled and the label
        // is empty, with no warning text.
        widget.ClearSelectedDate();
        QVERIFY(!widget.GetConfirmBtn()->isEnabled());
        QVERIFY(bottomText(&widget).isEmpty());
    }

    void quickRangesKeepOneRowPerName()
    {
        auto widget = make(false);
        // The list has to be turned on before tips are added, because with quick ranges disabled
        // SetSkipTip stores nothing.
        widget->SetSkipFlag(CBeginEndCalendarWidget::SkipListVisible);
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        widget->SetSkipTip(QStringLiteral("Last week"), QDate(2019, 11, 3), QDate(2019, 11, 9));
        widget->SetSkipTip(QStringLiteral("This month"), QDate(2019, 11, 1), QDate(2019, 11, 30));
        // The name is the key: setting "Last week" again replaces its range and keeps its place,
        // so there are two rows and it is still row 0.
        widget->SetSkipTip(QStringLiteral("Last week"), QDate(2019, 11, 10), QDate(2019, 11, 16));
        QAbstractItemModel *model = widget->GetSkipList()->model();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Last week"));
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("This month"));

        clickRow(widget->GetSkipList(), 0);
        // The click must select the newer range, 10 to 16 November, and not the 3 to 9 stored
        // first.
        QCOMPARE(widget->GetBeginCalendarWidget()->GetCalendarWidget()->GetSelectedDate(), QDate(2019, 11, 10));
        QCOMPARE(widget->GetEndCalendarWidget()->GetCalendarWidget()->GetSelectedDate(), QDate(2019, 11, 16));
        QCOMPARE(bottomText(widget.get()), dates(QDate(2019, 11, 10), QDate(2019, 11, 16)));

        widget->DelSkipTip(QStringLiteral("Last week"));
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("This month"));
        widget->DelAllSkipTip();
        // The model is fetched again after clearing, so this check does not rely on the list
        // keeping the same model object.
        QCOMPARE(widget->GetSkipList()->model()->rowCount(), 0);
    }

    void disabledQuickRangesStoreNothing()
    {
        auto widget = make(false);
        // A new widget starts with quick ranges disabled, so this call must leave no row behind.
        widget->SetSkipTip(QStringLiteral("Last week"), QDate(2019, 11, 3), QDate(2019, 11, 9));
        QCOMPARE(widget->GetSkipList()->model()->rowCount(), 0);
        // Turned on later, the name is still unknown: a click on a new row of
        // that name selects its own range.
        widget->SetSkipFlag(CBeginEndCalendarWidget::SkipListVisible);
        widget->SetSkipTip(QStringLiteral("Last week"), QDate(2019, 12, 1), QDate(2019, 12, 7));
        // One row and not two: turning the list on does not bring back the entry given earlier.
        QCOMPARE(widget->GetSkipList()->model()->rowCount(), 1);
    }

    void quickRangeJumpSetsTimes()
    {
        auto widget = make(true);
        widget->SetSkipFlag(CBeginEndCalendarWidget::SkipListVisible);
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        const QDateTime begin(QDate(2019, 11, 10), QTime(8, 15, 0));
        const QDateTime end(QDate(2019, 11, 12), QTime(17, 45, 30));
        // Given date-times, a quick range carries the time of day as well, and the jump must set
        // both the calendars and the time editors, seconds included.
        widget->SetSkipTip(QStringLiteral("Shift"), begin, end);
        clickRow(widget->GetSkipList(), 0);
        QCOMPARE(widget->GetBeginCalendarWidget()->GetCalendarWidget()->GetSelectedDate(), begin.date());
        QCOMPARE(widget->GetEndCalendarWidget()->GetCalendarWidget()->GetSelectedDate(), end.date());
        QCOMPARE(widget->GetBeginCalendarWidget()->GetTimeEdit()->time(), begin.time());
        QCOMPARE(widget->GetEndCalendarWidget()->GetTimeEdit()->time(), end.time());
        QVERIFY(widget->GetConfirmBtn()->isEnabled());
    }

    void calendarFlagAppliesLayoutLater()
    {
        auto widget = make(false);
        // The widget was built for dates, and changing the flag leaves its height and rows as they
        // were. What confirm reports does change at once: the date-time signal fires and the date
        // signal does not.
        widget->SetCalendarFlag(CBeginEndCalendarWidget::CalendarTime);
        QCOMPARE(widget->height(), 368);
        QVERIFY(!bottomRow(widget->GetBeginCalendarWidget())->isVisible());
        QSignalSpy dateTimes(widget.get(), &CBeginEndCalendarWidget::SignalDateTimeChanged);
        QSignalSpy datesOnly(widget.get(), &CBeginEndCalendarWidget::SignalDateChanged);
        widget->SetDateTime(QDateTime(QDate(2019, 11, 10), QTime(8, 0)), QDateTime(QDate(2019, 11, 11), QTime(9, 0)));
        QTest::mouseClick(widget->GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(dateTimes.count(), 1);
        QCOMPARE(datesOnly.count(), 0);

        // Setting the skip flag brings the height up to date, 368 + 40 = 408, while the panels'
        // bottom rows remain hidden.
        widget->SetSkipFlag(CBeginEndCalendarWidget::SkipListVisible);
        QCOMPARE(widget->height(), 408);
        QVERIFY(!bottomRow(widget->GetBeginCalendarWidget())->isVisible());
        QVERIFY(!bottomRow(widget->GetEndCalendarWidget())->isVisible());
    }

    void classWideTexts()
    {
        // These texts are static and set before the widget is built, so its panels come up with
        // the new titles.
        CBeginEndCalendarWidget::setTitleText(QStringLiteral("From"), QStringLiteral("To"));
        CBeginEndCalendarWidget::setErrorText(QStringLiteral("Bad time"), QStringLiteral("End before begin"));
        CBeginEndCalendarWidget widget;
        QCOMPARE(tipsTitle(widget.GetBeginCalendarWidget()), QStringLiteral("From"));
        QCOMPARE(tipsTitle(widget.GetEndCalendarWidget()), QStringLiteral("To"));
        widget.SetDate(QDate(2019, 11, 20), QDate(2019, 11, 10));
        QCOMPARE(bottomText(&widget), QStringLiteral("End before begin"));
        // The static texts outlive the widget. They are put back because other tests compare with
        // these defaults.
        CBeginEndCalendarWidget::setTitleText(QStringLiteral("开始时间"), QStringLiteral("结束时间"));
        CBeginEndCalendarWidget::setErrorText(QStringLiteral("当前时间无效"), QStringLiteral("结束时间不能早于开始时间"));
    }

    void relaysPanelsYearMonth()
    {
        CBeginEndCalendarWidget widget;
        QSignalSpy begins(&widget, &CBeginEndCalendarWidget::SignalBeginYearMonthChanged);
        QSignalSpy ends(&widget, &CBeginEndCalendarWidget::SignalEndYearMonthChanged);
        // Only the begin panel is moved, so the end signal must stay silent.
        widget.GetBeginCalendarWidget()->GetCalendarWidget()->SetCurrentYearMonth(2018, 3);
        // One change may be announced more than once, so the test asks for at least one signal and
        // checks the last one's year and month.
        QVERIFY(begins.count() >= 1);
        QCOMPARE(begins.last().at(0).toInt(), 2018);
        QCOMPARE(begins.last().at(1).toInt(), 3);
        QCOMPARE(ends.count(), 0);
    }
};

// Creates the application and runs the private slots. The moc include after it is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestBeginEndCalendar)
#include "tst_beginendcalendar.moc"
