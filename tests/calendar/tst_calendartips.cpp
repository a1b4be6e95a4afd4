/*
 * Tests the popup that pairs a calendar with a list of named dates. init() builds a fresh host
 * window and popup for each test, and the helpers reach the list and calendar through the popup's
 * inner widget, so they work only between init() and cleanup(). Tests add names with dates, click
 * rows or days as a user would, and then read the calendar, label and confirm button to see that
 * they agree.
 */
#include "Button/PrimaryButton.h"
#include "Label/Label.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarTipsPopWidget.h"
#include "calendar/CalendarTipsWidget.h"
#include "calendar/CalendarView.h"
#include "foundation/LocaleFormat.h"
#include "foundation/ScreenUtils.h"
#include "itemviews/CustomStateListView.h"
#include "widgets/ShadowWidget.h"
#include "CalendarTestSupport.h"

#include <QtTest/QtTest>

using namespace Tovalin;
using namespace CalendarTest;

class TestCalendarTips : public QObject
{
    Q_OBJECT
private:
    // Created for each test and deleted in cleanup(); widgets that a test adds as its children go
    // with it.
    QWidget *host = nullptr;
    CalendarTipsPopWidget *popup = nullptr;
    CalendarTipsWidget *tips = nullptr;

    CCustomStateListView *view() const { return tips->GetTipsView(); }
    CCalendarWidget *calendar() const { return tips->GetCalendarTimeWidget()->GetCalendarWidget(); }
    // Reads the names from the model in row order, so comparisons check the order as well as the
    // content.
    QStringList rows() const
    {
        QStringList out;
        for (int row = 0; row < view()->model()->rowCount(); ++row)
            out << view()->model()->index(row, 0).data().toString();
        return out;
    }
    // visualRect() gives viewport coordinates, so the click has to go to the viewport and not to
    // the view. The row must exist and be in sight.
    void clickRow(int row)
    {
        const QPoint at = view()->visualRect(view()->model()->index(row, 0)).center();
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // The namespace is spelled out because this member hides the free function of the same name.
    void clickDay(const QDate &date) { CalendarTest::clickDay(*calendar(), date); }

private slots:
    void initTestCase() { fixLocale(); }
    void init()
    {
        host = new QWidget;
        host->resize(700, 500);
        host->show();
        popup = new CalendarTipsPopWidget(host, 0);
        tips = popup->GetTipsWidget();
        // The popup is a window of its own, so its position is in screen coordinates.
        popup->move(host->mapToGlobal(QPoint(10, 10)));
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
    }
    void cleanup()
    {
        delete host;
        host = nullptr;
    }

    void form()
    {
        // The width is that of the two halves: 256 for the calendar and 121 for the list make 377.
        QCOMPARE(popup->size(), QSize(377, 344));
        QCOMPARE(tips->size(), QSize(377, 344));
        QCOMPARE(tips->GetCalendarTimeWidget()->width(), 256);
        QCOMPARE(view()->width(), 121);
        QCOMPARE(tips->GetConfirmBtn()->size(), QSize(96, 32));
        QCOMPARE(tips->GetConfirmBtn()->text(), CCalendarTimeWidget::confirmText());
        QCOMPARE(tips->GetTipsLabel()->GetText(), QDate::currentDate().toString(GetLocaleDateFormat()));
        QVERIFY(popup->windowFlags() & Qt::Popup);
        QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(popup->mask(), RoundedRect(popup->rect(), 2));
        QVERIFY(popup->shadowWidget() && !popup->shadowWidget()->parent());
    }

    // A name identifies a tip. Setting "A" again replaces its date and adds no row, so a click
    // goes to 1 December and not to 1 November.
    void movedTipKeepsItsRow()
    {
        tips->SetSkipTip(QStringLiteral("A"), QDate(2019, 11, 1));
        tips->SetSkipTip(QStringLiteral("A"), QDate(2019, 12, 1));
        QCOMPARE(rows(), QStringList{QStringLiteral("A")});
        clickRow(0);
        QCOMPARE(calendar()->GetSelectedDate(), QDate(2019, 12, 1));
        QCOMPARE(tips->GetTipsLabel()->GetText(), QDate(2019, 12, 1).toString(GetLocaleDateFormat()));
    }

    void twoNamesOneDate()
    {
        tips->SetSkipTip(QStringLiteral("A"), QDate(2019, 11, 5));
        tips->SetSkipTip(QStringLiteral("B"), QDate(2019, 11, 5));
        QCOMPARE(rows(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        // Moves the selection away first, so that only the row click can bring back 5 November.
        calendar()->SetSelectedDate(QDate(2020, 1, 1));
        clickRow(1);
        QCOMPARE(calendar()->GetSelectedDate(), QDate(2019, 11, 5));
    }

    // Deleting an unknown name changes nothing. After all tips are cleared, "A" can be added again
    // and leads to its new date, the 7th, so nothing of the old entry remains.
    void deletingTips()
    {
        tips->SetSkipTip(QStringLiteral("A"), QDate(2019, 11, 5));
        tips->SetSkipTip(QStringLiteral("B"), QDate(2019, 11, 6));
        tips->DelSkipTip(QStringLiteral("C"));
        QCOMPARE(rows().size(), 2);
        tips->DelSkipTip(QStringLiteral("A"));
        QCOMPARE(rows(), QStringList{QStringLiteral("B")});
        tips->DelAllSkipTip();
        QCOMPARE(view()->model()->rowCount(), 0);
        tips->SetSkipTip(QStringLiteral("A"), QDate(2019, 11, 7));
        QCOMPARE(rows(), QStringList{QStringLiteral("A")});
        clickRow(0);
        QCOMPARE(calendar()->GetSelectedDate(), QDate(2019, 11, 7));
    }

    void confirmWaitsForAPickAfterClearing()
    {
        tips->SetSkipTip(QStringLiteral("A"), QDate(2019, 11, 5));
        tips->SetSelectedDate(QDate(2019, 11, 13));
        tips->ClearSelectedDate();
        QVERIFY(!tips->GetConfirmBtn()->isEnabled());
        // Lets queued events run, to show that none of them enables the button again behind the
        // cleared selection.
        QApplication::processEvents();
        QVERIFY(!tips->GetConfirmBtn()->isEnabled());
        clickDay(QDate(2019, 11, 20));
        QVERIFY(tips->GetConfirmBtn()->isEnabled());
        QCOMPARE(tips->GetTipsLabel()->GetText(), QDate(2019, 11, 20).toString(GetLocaleDateFormat()));

        tips->ClearSelectedDate();
        // A click on a tip counts as a pick just like a click on a day.
        clickRow(0);
        QVERIFY(tips->GetConfirmBtn()->isEnabled());
    }

    // The calendar opens on the current month, and day 10 exists in each month. Both signals write
    // to one list, which shows that the date arrives before the confirmation.
    void confirmSendsSelectedDate()
    {
        clickDay(QDate(QDate::currentDate().year(), QDate::currentDate().month(), 10));
        QStringList order;
        connect(tips, &CalendarTipsWidget::SignalDateChanged, this, [&order](QDate date) {
            order << date.toString(Qt::ISODate);
        });
        connect(tips, &CalendarTipsWidget::SignalClickedConfirmBtn, this, [&order] { order << QStringLiteral("confirm"); });
        QTest::mouseClick(tips->GetConfirmBtn(), Qt::LeftButton);
        const QDate expected(QDate::currentDate().year(), QDate::currentDate().month(), 10);
        QCOMPARE(order, (QStringList{expected.toString(Qt::ISODate), QStringLiteral("confirm")}));
    }

    void pressOutsideIsNotReplayed()
    {
        auto *below = new QPushButton(host);
        below->setGeometry(450, 20, 200, 200);
        below->show();
        QSignalSpy pressed(below, &QPushButton::pressed);
        // The button's point is at (500, 70) in the host and the popup at (10, 10), so the point
        // becomes (490, 60) in the popup, beyond its width of 377.
        const QPoint outside = popup->mapFromGlobal(below->mapToGlobal(QPoint(50, 50)));
        QVERIFY(!popup->rect().contains(outside));
        QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, outside);
        // Only the field that opened it closes it.
        QVERIFY(popup->isVisible());
        // With this attribute Qt does not pass a press that closes a popup on to the widget
        // underneath.
        QVERIFY(popup->testAttribute(Qt::WA_NoMouseReplay));
        QCOMPARE(pressed.count(), 0);
        // Ends the press, so that no button counts as held down in the next test.
        QTest::mouseRelease(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, outside);
    }

    // The property takes any integer but reads back as 0 or 1: 0 gives shadow mode 2, while 3
    // gives mode 0 and reads as 1.
    void shadowProperty()
    {
        popup->setProperty("m_shadowIsShow", 0);
        QCOMPARE(int(popup->shadowWidget()->shadowMode()), 2);
        QCOMPARE(popup->property("m_shadowIsShow").toInt(), 0);
        popup->setProperty("m_shadowIsShow", 3);
        QCOMPARE(int(popup->shadowWidget()->shadowMode()), 0);
        QCOMPARE(popup->property("m_shadowIsShow").toInt(), 1);
    }

    void firstDayOfWeekReachesGrid()
    {
        popup->SetFirstDayOfWeek(Qt::Monday);
        QCOMPARE(calendar()->GetFirstDayOfWeek(), Qt::Monday);
    }
};

QTEST_MAIN(TestCalendarTips)
#include "tst_calendartips.moc"
