/*
 * Drives a week-picking calendar panel through its getters, signals and synthetic mouse clicks,
 * and checks which days it colours, what date it reports and which pickers it opens. Each test
 * gets a fresh, exposed panel from init() and gives it up in cleanup(), while the locale and the
 * mark colours are set once for the whole run. Expectations about a week go through verifyWeek(),
 * which reads the calendar's colour getters and compares them with the registered marks. Button
 * captions are a static setting shared by all panels, so the test that changes them also puts them
 * back.
 */
#include "Button/PrimaryButton.h"
#include "Button/PushButton.h"
#include "calendar/CalendarDatePopup.h"
#include "calendar/CalendarDateWidget.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarView.h"
#include "calendar/MonthTimeEditPopup.h"
#include "calendar/YearTimeEditPopup.h"
#include "itemviews/NewTableWidget.h"
#include "common/TestSupport.h"
#include "foundation/CalendarProperty.h"
#include "foundation/StyleSheetManager.h"
#include "CalendarTestSupport.h"

#include <QtTest/QtTest>

using namespace Tovalin;
using namespace CalendarTest;

// The data-driven test keeps Qt::DayOfWeek values in its table, and addColumn() and QFETCH need
// the type known to Qt's meta-type system before they use it.
Q_DECLARE_METATYPE(Qt::DayOfWeek)

namespace {

// Resolves a mark word to the colour registered with SetMarkColor(), so the expectations follow
// initTestCase() instead of repeating its numbers. Text that is no colour name leaves the result
// invalid.
QColor mark(const char *word)
{
    QColor color;
    color.setNamedColor(TransStyleSheetMark(QString::fromLatin1(word), false));
    return color;
}

} // namespace

class TestCalendarDateWidget : public QObject
{
    Q_OBJECT
private:
    // Has no parent, so the test object owns it from init() until cleanup() deletes it.
    CCalendarDateWidget *panel = nullptr;

    CCalendarWidget *calendar() const { return panel->GetCalendarWidget(); }
    void clickDay(const QDate &date) { CalendarTest::clickDay(*calendar(), date); }
    // The colour each day of the shown page carries, as far as the week goes.
    void verifyWeek(const QDate &first)
    {
        const QColor end = mark("brand");
        const QColor middle = mark("neutral8");
        // The neighbours must be bare: for a week from the 10th these are the 9th and the 17th, so
        // a week shifted by one day fails here. A failing check returns from this helper only; the
        // calling test is marked as failed but runs on.
        QVERIFY(!calendar()->GetDayColorByTickType(first.addDays(-1)).isValid());
        QVERIFY(!calendar()->GetDayColorByTickType(first.addDays(7)).isValid());
        for (int day = 0; day < 7; ++day) {
            const QDate date = first.addDays(day);
            // Offsets 0 and 6 are Sunday and Saturday. For a week from 10 November the 10th and
            // 16th take the brand colour and the 11th to 15th the neutral one; only the two ends
            // also have a week day colour.
            const bool isEnd = day == 0 || day == 6;
            QCOMPARE(calendar()->GetDayColorByTickType(date), isEnd ? end : middle);
            QCOMPARE(calendar()->GetWeekDayColorByTickType(date).isValid(), isEnd);
        }
        // Checks the date the caller passed in, not the widget: a wrong expectation in a test
        // shows up here.
        QCOMPARE(first.dayOfWeek(), int(Qt::Sunday));
    }

private slots:
    void initTestCase()
    {
        fixLocale();
        SetMarkColor(QStringLiteral("brand"), QColor(0x12, 0x80, 0xe0));
        SetMarkColor(QStringLiteral("neutral8"), QColor(0xdd, 0xe4, 0xee));
        SetMarkColor(QStringLiteral("neutral-f"), QColor(0xff, 0xff, 0xff));
        SetMarkColor(QStringLiteral("info"), QColor(0x2a, 0x9d, 0x8f));
    }
    void init()
    {
        panel = new CCalendarDateWidget;
        panel->show();
        // Clicks and grabs need a panel that is on screen. If this fails, Qt Test skips the test
        // body.
        QVERIFY(QTest::qWaitForWindowExposed(panel));
    }
    void cleanup()
    {
        delete panel;
        panel = nullptr;
    }

    void form()
    {
        QCOMPARE(panel->size(), QSize(256, 344));
        QCOMPARE(panel->objectName(), QStringLiteral("CCalendarDateWidgetClassUi"));
        QVERIFY(calendar()->IsweekMode());
        QCOMPARE(panel->GetCurrentBtn()->size(), QSize(160, 32));
        QCOMPARE(panel->GetConfirmBtn()->size(), QSize(72, 32));
        QCOMPARE(panel->GetCurrentBtn()->text(), QStringLiteral("本周"));
        QCOMPARE(panel->GetConfirmBtn()->text(), QStringLiteral("确定"));
        QCOMPARE(panel->findChild<QWidget *>(QStringLiteral("m_pFrame"))->height(), 48);
        // The getter returns a base class pointer; metaObject() is virtual and so names the class
        // that was really built.
        QCOMPARE(calendar()->metaObject()->className(), "Tovalin::CWeekCalendarWidget");
    }

    // 13 November 2019 is a Wednesday, so its week starts on the 10th, even when Monday is the
    // first column. Sunday the 17th starts a new week rather than ending the one before it,
    // whichever day comes first in the grid.
    void setDateTimeSelectsSundayToSaturday_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<Qt::DayOfWeek>("firstDay");
        QTest::addColumn<QDate>("first");
        QTest::newRow("wednesday") << QDate(2019, 11, 13) << Qt::Sunday << QDate(2019, 11, 10);
        QTest::newRow("sunday") << QDate(2019, 11, 17) << Qt::Sunday << QDate(2019, 11, 17);
        QTest::newRow("saturday") << QDate(2019, 11, 16) << Qt::Sunday << QDate(2019, 11, 10);
        QTest::newRow("wednesday, monday first") << QDate(2019, 11, 13) << Qt::Monday << QDate(2019, 11, 10);
        QTest::newRow("sunday, monday first") << QDate(2019, 11, 17) << Qt::Monday << QDate(2019, 11, 17);
    }
    void setDateTimeSelectsSundayToSaturday()
    {
        QFETCH(QDate, date);
        QFETCH(Qt::DayOfWeek, firstDay);
        QFETCH(QDate, first);
        panel->SetFirstDayOfWeek(firstDay);
        panel->SetDateTime(QDateTime(date, QTime(15, 30)));
        verifyWeek(first);
        QCOMPARE(calendar()->GetSelectedDate(), date);
        // The preset time must survive: GetDateTime() replaces the date only, so the result has
        // 07:08:09 and not the 15:30 given to SetDateTime().
        QDateTime out(QDate(2000, 1, 1), QTime(7, 8, 9));
        panel->GetDateTime(out);
        QCOMPARE(out, QDateTime(date, QTime(7, 8, 9)));
    }

    void invalidDateKeepsTheWeek()
    {
        panel->SetDateTime(QDateTime(QDate(2019, 11, 13), QTime(0, 0)));
        // Created after the valid date is set, so the warning looked for belongs to the invalid
        // one.
        Test::WarningCollector warnings;
        panel->SetDateTime(QDateTime());
        QVERIFY(warnings.contains(QStringLiteral("CCalendarDateWidget::SetDateTime: ")));
        verifyWeek(QDate(2019, 11, 10));
        QCOMPARE(calendar()->GetSelectedDate(), QDate(2019, 11, 13));
    }

    void clickedDayColoursItsWeek()
    {
        panel->SetFirstDayOfWeek(Qt::Sunday);
        panel->SetDateTime(QDateTime(QDate(2019, 11, 5), QTime(0, 0)));
        clickDay(QDate(2019, 11, 20));
        verifyWeek(QDate(2019, 11, 17));
        // The 5th belongs to the week from the 3rd, beyond the neighbours that verifyWeek() looks
        // at, so the old week needs this check of its own.
        QVERIFY(!calendar()->GetDayColorByTickType(QDate(2019, 11, 5)).isValid());

        // The week layer paints its cells in the week background over the day
        // colour; a clear one lets the day colours show as they are.
        CCalendarProperty::Instance().m_weekBgColor = QColor(0, 0, 0, 0);
        calendar()->GetView()->viewport()->update();
        QApplication::processEvents();
        const QImage image = calendar()->GetView()->viewport()->grab().toImage();
        // Reads a pixel near the cell's top left corner, clear of the number. The rectangle is in
        // logical pixels and the image in device pixels: at a ratio of 2, a cell starting at x 40
        // is read at (40 + 2) * 2 = 84.
        const auto cellPixel = [&](const QDate &date) {
            int row = -1;
            int column = -1;
            calendar()->GetModel()->CellForDate(date, &row, &column);
            const QRect rect = calendar()->GetView()->visualRect(calendar()->GetModel()->index(row, column));
            const qreal ratio = image.devicePixelRatio();
            return image.pixelColor(QPoint(int((rect.left() + 2) * ratio), int((rect.top() + 2) * ratio)));
        };
        QCOMPARE(cellPixel(QDate(2019, 11, 17)), mark("brand"));
        QCOMPARE(cellPixel(QDate(2019, 11, 23)), mark("brand"));
        for (int day = 18; day <= 22; ++day)
            QCOMPARE(cellPixel(QDate(2019, 11, day)), mark("neutral8"));
        // The 24th is the next Sunday; it must not be coloured merely for its day of the week.
        QVERIFY(cellPixel(QDate(2019, 11, 24)) != mark("brand"));
    }

    void confirmEmitsDayAtMidnightEveryClick()
    {
        panel->SetDateTime(QDateTime(QDate(2019, 11, 13), QTime(12, 0)));
        QSignalSpy dates(panel, &CCalendarDateWidget::SignalDateTimeChanged);
        QSignalSpy relays(panel, &CCalendarDateWidget::SignalClickedConfirmBtn);
        // A disabled button ignores clicks, so it is enabled here whatever state SetDateTime()
        // leaves it in.
        panel->GetConfirmBtn()->setEnabled(true);
        QTest::mouseClick(panel->GetConfirmBtn(), Qt::LeftButton);
        QTest::mouseClick(panel->GetConfirmBtn(), Qt::LeftButton);
        // The second click confirms the same date and must still be reported; the signal is not
        // held back for an unchanged value.
        QCOMPARE(dates.count(), 2);
        QCOMPARE(relays.count(), 2);
        for (const QList<QVariant> &args : dates)
            QCOMPARE(args.at(0).toDateTime(), QDateTime(QDate(2019, 11, 13), QTime(0, 0)));
    }

    void thisWeekButtonSelectsCurrentWeek()
    {
        QSignalSpy relays(panel, &CCalendarDateWidget::SignalSetCurrentWeekBtn);
        QTest::mouseClick(panel->GetCurrentBtn(), Qt::LeftButton);
        QCOMPARE(relays.count(), 1);
        const QDate today = QDate::currentDate();
        // Qt counts Monday as 1 and Sunday as 7. A Sunday is its own first day; a Wednesday (3)
        // goes back three days.
        const QDate first = today.dayOfWeek() == 7 ? today : today.addDays(-today.dayOfWeek());
        verifyWeek(first);
        QCOMPARE(calendar()->GetSelectedDate(), today);
    }

    void hidingDropsTheWeek()
    {
        panel->SetDateTime(QDateTime(QDate(2019, 11, 13), QTime(0, 0)));
        // Enabled first, so that the disabled button found below is the result of hiding the
        // panel.
        panel->GetConfirmBtn()->setEnabled(true);
        panel->hide();
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QVERIFY(!panel->GetConfirmBtn()->isEnabled());
        QVERIFY(!calendar()->GetDayColorByTickType(QDate(2019, 11, 10)).isValid());
        QVERIFY(!calendar()->GetWeekDayColorByTickType(QDate(2019, 11, 10)).isValid());
        QVERIFY(calendar()->IsLineEditEmptyMode());
        // A new pick enables confirming again.
        clickDay(QDate(2019, 11, 20));
        QVERIFY(panel->GetConfirmBtn()->isEnabled());
    }

    void monthAndYearLabelsOpenPickersUnderOverlay()
    {
        QSignalSpy popups(panel, &CCalendarDateWidget::SignalPopup);
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, calendar()->GetMonthLabelRect().center());
        auto *month = panel->findChild<CMonthTimeEditPopup *>();
        QVERIFY(month && month->isVisible());
        // QRect::bottom() is the last row inside the rectangle, so one more is the first row below
        // the navigation bar.
        QCOMPARE(month->y(), calendar()->GetNavBarFrameRect().bottom() + 1);
        QCOMPARE(popups.count(), 1);
        QCOMPARE(popups.at(0).at(0).toBool(), true);

        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, calendar()->GetYearLabelRect().center());
        auto *year = panel->findChild<CYearTimeEditPopup *>();
        QVERIFY(year && year->isVisible());
        QVERIFY(!month->isVisible());
        QVERIFY(year->table()->findItems(QString::number(QDate::currentDate().year()), Qt::MatchExactly).size() == 1);

        // A press elsewhere closes every picker.
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(4, panel->height() - 4));
        QVERIFY(!year->isVisible());
        // Only the last signal counts; how many are sent while one picker replaces the other is
        // left open.
        QCOMPARE(popups.last().at(0).toBool(), false);
    }

    void hostCaptionsReachLaterPanelsAndPopups()
    {
        CCalendarTimeWidget::setButtonText(QStringLiteral("OK"), QStringLiteral("Today"), QStringLiteral("This week"));
        CCalendarDateWidget later;
        CCalendarDatePopup popup;
        // Restored before the checks, because a failing QCOMPARE returns at once and would leave
        // the English captions to later tests. It also proves that panels already built keep the
        // captions they were built with.
        CCalendarTimeWidget::setButtonText(QStringLiteral("确定"), QStringLiteral("今天"), QStringLiteral("本周"));
        for (CCalendarDateWidget *built : {&later, static_cast<CCalendarDateWidget *>(&popup)}) {
            QCOMPARE(built->GetConfirmBtn()->text(), QStringLiteral("OK"));
            QCOMPARE(built->GetCurrentBtn()->text(), QStringLiteral("This week"));
        }
        // This panel dates from init(), before the captions were changed.
        QCOMPARE(panel->GetConfirmBtn()->text(), QStringLiteral("确定"));
    }

    void squeezedPanelOpensPickerWithoutNegativeOverlay()
    {
        panel->setFixedHeight(60);
        // Lets the layout settle at the new height before the label's rectangle is read for the
        // click.
        QCoreApplication::processEvents();
        Test::WarningCollector warnings;
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, calendar()->GetMonthLabelRect().center());
        QVERIFY(panel->findChild<CMonthTimeEditPopup *>()->isVisible());
        // Qt prints this warning when a widget is given a negative minimum or maximum size, which
        // a height computed from so low a panel could lead to.
        QVERIFY2(!warnings.contains(QStringLiteral("Negative sizes")), qPrintable(warnings.messages().join('\n')));
        QFrame *overlay = nullptr;
        for (QFrame *frame : panel->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Labels and other widgets derived from QFrame match findChildren() as well; comparing
            // the meta-object keeps only plain frames.
            if (frame->metaObject() == &QFrame::staticMetaObject)
                overlay = frame;
        }
        QVERIFY(overlay && overlay->isVisible());
        QCOMPARE(overlay->minimumHeight(), 0);
    }
};

QTEST_MAIN(TestCalendarDateWidget)
#include "tst_calendardatewidget.moc"
